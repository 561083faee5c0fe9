#include "app/MainWindow.h"

#include "app/CoefficientPage.h"
#include "app/Fonts.h"
#include "app/PeriodPage.h"
#include "app/RatePage.h"
#include "app/TitlePage.h"
#include "common/Controls.h"

#include <QFrame>
#include <QIcon>
#include <QTabBar>

namespace {

constexpr int kPageInView = 210;
constexpr int kPageOutOfView = -20000;
constexpr int kPageTop = 480;
constexpr int kTabRowHeight = 360;

} // namespace

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/" ORVANTA_APP_ID ".png")));
    // A fixed single border: a close box, no minimize and no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips(6510), Twips(4695));
    setFont(SongFont(9));

    // The tab strip: a row of tabs over a framed body, 120 twips in from the window's edge.
    const QRect strip = TwipsRect(120, 120, 6255, 4455);
    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("TabStrip1Body"));
    body->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    body->setGeometry(strip.adjusted(0, Twips(kTabRowHeight) - 2, 0, 0));

    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(QStringLiteral("TabStrip1"));
    tabStrip_->setFont(SongFont(9));
    tabStrip_->setExpanding(false);
    tabStrip_->setFocusPolicy(Qt::TabFocus);
    for (const char* caption : {"封   面", "常用系数", "求 利 率", "求 期 间"})
        tabStrip_->addTab(QString::fromUtf8(caption));
    tabStrip_->setGeometry(strip.left(), strip.top(), strip.width(), Twips(kTabRowHeight));
    SetTabIndex(tabStrip_, 0);

    pages_ = {new TitlePage(this), new CoefficientPage(this), new RatePage(this),
              new PeriodPage(this)};
    for (Page* page : pages_)
        page->raise();

    ApplyFocusOrder(this);
    connect(tabStrip_, &QTabBar::currentChanged, this, [this] { switchPages(); });
    connect(tabStrip_, &QTabBar::tabBarClicked, this, [this] { switchPages(); });
    load();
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
        page->move(Twips(selected ? kPageInView : kPageOutOfView), Twips(kPageTop));
        page->setEnabled(selected);
    }
}
