#pragma once

#include "working/WorkingRecord.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QChartView;
class QPlainTextEdit;

inline const QString kWorkingTitlePrefix = QStringLiteral("计算过程 — ");
inline const QString kNotComputedText = QStringLiteral("尚未计算");
inline const QString kCopyCaption = QStringLiteral("复制");
inline const QString kSaveChartCaption = QStringLiteral("保存图表");

// The working of one calculator group's latest press: the text, the chart, and buttons to
// copy the text and save the chart. One non-modal window per main window; it follows the
// group it was last opened from, press by press, while it is open.
class WorkingWindow : public QWidget {
    Q_OBJECT

  public:
    // The working window of the main window that holds widget, made (hidden) on first use
    // and deleted with that main window.
    static WorkingWindow* Of(QWidget* widget);
    // Shows the working of record in the working window of the main window that holds
    // group, without taking the keyboard focus from the main window.
    static WorkingWindow* Open(QWidget* group, WorkingRecord* record);

    void follow(WorkingRecord* record);
    WorkingRecord* record() const { return record_; }

    QString text() const;
    QChartView* chartView() const { return chart_; }
    // Puts the text on the clipboard as plain UTF-8 text.
    void copyText() const;
    // Writes the chart as it is shown to a PNG file; returns whether that succeeded.
    bool saveChart(const QString& path) const;

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    explicit WorkingWindow(QWidget* owner);
    void refresh();
    void saveChartWithDialog();

    QWidget* owner_;
    QPointer<WorkingRecord> record_;
    QMetaObject::Connection recordChanged_;
    QMetaObject::Connection recordDestroyed_;
    QPlainTextEdit* text_;
    QChartView* chart_;
    bool stale_ = true; // the record changed while the window was hidden
    // The window that was active when this one was opened: it gets the activation back on
    // platforms that activate every window they show, whatever it asks.
    QPointer<QWidget> returnActivationTo_;
};
