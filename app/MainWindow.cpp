#include "app/MainWindow.h"

#include "app/CoefficientPage.h"
#include "app/Fonts.h"
#include "app/PagePlacement.h"
#include "app/PeriodPage.h"
#include "app/RatePage.h"
#include "app/TitlePage.h"
#include "common/widgets/Controls.h"
#include "names/MainWindowNames.h"

#include <QFrame>
#include <QIcon>
#include <QShortcut>
#include <QTabBar>

namespace {

constexpr int kTabRowHeight = 360;

} // namespace

MainWindow::MainWindow() {
    setObjectName(main_window::kWindow);
    setWindowTitle(QStringLiteral("Orvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/" ORVANTA_APP_ID ".png")));
    // A fixed single border: a close box, no minimize and no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips(6510), Twips(4695));

    // The tab strip is the whole tab control, 120 twips in from the window's edge: its row
    // of tabs along the top, its framed body below. The pages lie in front of it.
    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(main_window::kTabStrip);
    tabStrip_->setExpanding(false);
    tabStrip_->setFocusPolicy(Qt::TabFocus);
    for (const char* caption : {"封   面", "常用系数", "求 利 率", "求 期 间"})
        tabStrip_->addTab(QString::fromUtf8(caption));
    tabStrip_->setGeometry(TwipsRect(120, 120, 6255, 4455));
    SetTabIndex(tabStrip_, 0);
    auto* body = new QFrame(tabStrip_);
    body->setObjectName(main_window::kTabStripBody);
    body->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    body->setGeometry(tabStrip_->rect().adjusted(0, Twips(kTabRowHeight) - 2, 0, 0));
    body->setFocusPolicy(Qt::NoFocus);

    pages_ = {new TitlePage(this), new CoefficientPage(this), new RatePage(this),
              new PeriodPage(this)};
    for (Page* page : pages_)
        page->raise();

    ApplyFocusOrder(this);
    // A click on another tab, a key or the start-up all change the current tab; a click on
    // the tab already current changes nothing, so there is nothing to switch.
    connect(tabStrip_, &QTabBar::currentChanged, this, [this] { switchPages(); });
    addTabKeys();
    load();
}

// Ctrl+Tab and Ctrl+PageDown go to the next tab, Ctrl+Shift+Tab and Ctrl+PageUp to the one
// before, wrapping round, from anywhere in the window: the same switching as a click.
void MainWindow::addTabKeys() {
    const auto step = [this](int by) {
        const int count = tabStrip_->count();
        tabStrip_->setCurrentIndex((tabStrip_->currentIndex() + by + count) % count);
    };
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, by] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, [step, by] { step(by); });
}

// The start-up choices, in order: the title page first, then each page's defaults.
void MainWindow::load() {
    tabStrip_->setCurrentIndex(0);
    switchPages();
    for (Page* page : pages_)
        page->selectStartupDefaults();
}

// Puts the selected tab's page in view and enabled, every other page out of view and
// disabled. Contents and focus stay as they are.
void MainWindow::switchPages() {
    const int count = tabStrip_->count();
    for (int i = 0; i < count; ++i) {
        Page* page = pages_[static_cast<std::size_t>(i)];
        const bool selected = tabStrip_->currentIndex() == i;
        page->move(Twips(selected ? page_placement::kInView : page_placement::kOutOfView),
                   Twips(page_placement::kTop));
        page->setEnabled(selected);
    }
}

QStringList MainWindow::calculatorPages() const {
    QStringList captions;
    for (int i = 1; i < tabStrip_->count(); ++i)
        captions << tabStrip_->tabText(i);
    return captions;
}

QString MainWindow::pageOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]->isAncestorOf(widget))
            return tabStrip_->tabText(static_cast<int>(i));
    return {};
}

void MainWindow::showPage(const QString& caption) {
    for (int i = 0; i < tabStrip_->count(); ++i)
        if (tabStrip_->tabText(i) == caption)
            tabStrip_->setCurrentIndex(i);
}
