#include "working/WorkingWindow.h"

#include "common/widgets/Dialogs.h"
#include "names/WorkingWindow.h"
#include "working/WorkingChart.h"
#include "working/WorkingRecord.h"
#include "working/WorkingText.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

WorkingWindow* WorkingWindow::Of(QWidget* widget) {
    QWidget* owner = widget->window();
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<WorkingWindow*>(topLevel);
            window && window->owner_ == owner)
            return window;
    return new WorkingWindow(owner);
}

WorkingWindow* WorkingWindow::Open(QWidget* group, WorkingRecord* record) {
    WorkingWindow* window = Of(group);
    window->follow(record);
    if (!window->isVisible()) {
        window->returnActivationTo_ = QApplication::activeWindow();
        window->show();
    }
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    return window;
}

WorkingWindow::WorkingWindow(QWidget* owner) : owner_(owner) {
    setObjectName(working_window::kWindow);
    setWindowFlag(Qt::Window);
    // A second window beside the calculator: it neither takes the focus when shown nor
    // keeps the application running once the calculator is closed.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(owner, &QObject::destroyed, this, [this] { delete this; });

    text_ = new QPlainTextEdit;
    text_->setObjectName(working_window::kText);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    chart_ = new QChartView;
    chart_->setObjectName(working_window::kChart);
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumSize(420, 320);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(text_);
    splitter->addWidget(chart_);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    // Wide enough for the interpolation line to read on one or two lines.
    splitter->setSizes({400, 540});

    auto* copy = new QPushButton(kCopyCaption);
    copy->setObjectName(working_window::kCopy);
    auto* save = new QPushButton(kSaveChartCaption);
    save->setObjectName(working_window::kSaveChart);
    connect(copy, &QPushButton::clicked, this, &WorkingWindow::copyText);
    connect(save, &QPushButton::clicked, this, &WorkingWindow::saveChartWithDialog);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(960, 560);
}

void WorkingWindow::follow(WorkingRecord* record) {
    if (record == record_)
        return;
    disconnect(recordChanged_);
    disconnect(recordDestroyed_);
    record_ = record;
    if (record) {
        // Rebuilding the chart costs more than a press: a hidden window waits until shown.
        recordChanged_ = connect(record, &WorkingRecord::changed, this, [this] {
            if (isVisible())
                refresh();
            else
                stale_ = true;
        });
        recordDestroyed_ = connect(record, &QObject::destroyed, this, [this] { refresh(); });
    }
    refresh();
}

void WorkingWindow::refresh() {
    stale_ = false;
    setWindowTitle(kWorkingTitlePrefix + (record_ ? record_->caption() : QString()));
    QChart* chart = nullptr;
    if (record_ && record_->working()) {
        const calc::Working& working = *record_->working();
        text_->setPlainText(WorkingText(working, record_->displayed()));
        chart = MakeWorkingChart(working.chart, QString::fromStdString(working.title));
    } else {
        text_->setPlainText(kNotComputedText);
        chart = MakeWorkingChart({});
    }
    QChart* previous = chart_->chart();
    chart_->setChart(chart); // the view takes the new chart but does not free the old one
    delete previous;
}

QString WorkingWindow::text() const {
    return text_->toPlainText();
}

void WorkingWindow::copyText() const {
    const QString text = this->text();
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

bool WorkingWindow::saveChart(const QString& path) const {
    return chart_->grab().save(path, "PNG");
}

void WorkingWindow::saveChartWithDialog() {
    QString path =
        QFileDialog::getSaveFileName(this, kSaveChartCaption, QStringLiteral("计算过程.png"),
                                     QStringLiteral("PNG 图像 (*.png)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    if (!saveChart(path))
        ShowMessage(this, QStringLiteral("图表未能保存"));
}

void WorkingWindow::showEvent(QShowEvent* event) {
    if (stale_)
        refresh();
    QWidget::showEvent(event);
}

void WorkingWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && returnActivationTo_) {
        QPointer<QWidget> previous = returnActivationTo_;
        returnActivationTo_.clear();
        previous->activateWindow();
    }
}

void WorkingWindow::paintEvent(QPaintEvent* event) {
    // A platform that activates the windows it shows does so before their first paint;
    // an activation after it is the user's own.
    returnActivationTo_.clear();
    QWidget::paintEvent(event);
}

void WorkingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
