/*
 * Drives a real MainWindow from googletest. Each helper finds a control by object name and acts on
 * it as a user or a paste would. When the name is missing, it records a non-fatal failure and
 * returns an empty or false value, so the test goes on. Tabs are chosen by mouse on the strip's
 * bar, and button clicks run under a ModalAnswerer. WaitForExactSolutions polls the window's
 * WorkingRecords until none has an exact solution pending.
 */
#include "tests/support/WindowDriver.h"

#include "names/MainWindowNames.h"
#include "tests/support/TabStrip.h"
#include "working/WorkingRecord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

// The window is shown, activated and awaited until exposed before any mouse click or focus check
// is made on it.
WindowDriver::WindowDriver() : window_(std::make_unique<MainWindow>()) {
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

WindowDriver::~WindowDriver() = default;

QLineEdit* WindowDriver::field(const QString& name) {
    auto* field = find<QLineEdit>(name);
    EXPECT_NE(field, nullptr) << name.toStdString();
    return field;
}

QString WindowDriver::text(const QString& name) {
    QLineEdit* f = field(name);
    return f ? f->text() : QString();
}

QStringList WindowDriver::texts(const QStringList& fields) {
    QStringList all;
    for (const QString& name : fields)
        all << text(name);
    return all;
}

void WindowDriver::fill(const Texts& texts) {
    for (const auto& [name, text] : texts)
        if (QLineEdit* f = field(name))
            f->setText(text);
}

void WindowDriver::type(const QString& name, const QString& text) {
    QLineEdit* f = field(name);
    if (!f)
        return;
    f->setFocus();
    // Selecting all first makes the typed keys replace the old text; an empty text becomes one
    // Delete press, since keyClicks with no characters would leave the selection in place.
    f->selectAll();
    if (text.isEmpty())
        QTest::keyClick(f, Qt::Key_Delete);
    else
        QTest::keyClicks(f, text);
    // Any key the field refuses shows up here as a mismatch.
    EXPECT_EQ(f->text(), text) << name.toStdString();
}

bool WindowDriver::checked(const QString& option) {
    auto* button = find<QAbstractButton>(option);
    EXPECT_NE(button, nullptr) << option.toStdString();
    return button && button->isChecked();
}

bool WindowDriver::enabled(const QString& control) {
    QWidget* widget = find(control);
    EXPECT_NE(widget, nullptr) << control.toStdString();
    return widget && widget->isEnabled();
}

bool WindowDriver::shown(const QString& control) {
    QWidget* widget = find(control);
    EXPECT_NE(widget, nullptr) << control.toStdString();
    // isHidden, unlike isVisible, does not depend on whether the control's page is in view.
    return widget && !widget->isHidden();
}

void WindowDriver::chooseItem(const QString& list, int index) {
    auto* combo = find<QComboBox>(list);
    // ASSERT_NE leaves this function when the list is missing, so no index is set.
    ASSERT_NE(combo, nullptr) << list.toStdString();
    combo->setCurrentIndex(index);
}

QTabBar* WindowDriver::tabBar() {
    QTabBar* bar = TabBarOf(*window_);
    EXPECT_NE(bar, nullptr) << main_window::kTabStrip;
    return bar;
}

void WindowDriver::chooseTab(int index) {
    QTabBar* bar = tabBar();
    if (!bar)
        return;
    // Clicks the middle of the tab's rectangle; the check after it fails when the bar has not
    // switched to that index.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    EXPECT_EQ(bar->currentIndex(), index);
}

void WindowDriver::showPageOf(const QString& control) {
    QWidget* widget = find(control);
    // The pages stand in the order of their tabs.
    for (int tab = 0; tab < static_cast<int>(std::size(main_window::kPages)); ++tab) {
        QWidget* page = find(main_window::kPages[tab]);
        // A missing control or page never matches, so the loop falls through to the failure below.
        if (widget && page && page->isAncestorOf(widget))
            return chooseTab(tab);
    }
    ADD_FAILURE() << "no page holds " << control.toStdString();
}

std::vector<SeenBox> WindowDriver::click(const QString& name, Answers answers) {
    auto* button = find<QAbstractButton>(name);
    EXPECT_NE(button, nullptr) << name.toStdString();
    if (!button)
        return {};
    // The answerer is created before the click so that it is in place for any box the click opens,
    // and it is read once the click has returned.
    ModalAnswerer answerer(std::move(answers));
    QTest::mouseClick(button, Qt::LeftButton);
    return answerer.seen();
}

Boxes WindowDriver::press(const QString& button, Answers answers) {
    Boxes boxes;
    for (const SeenBox& box : click(button, std::move(answers)))
        (box.kind == QStringLiteral("input") ? boxes.prompts : boxes.messages) << box.text;
    return boxes;
}

QString WindowDriver::focused() const {
    // The window's own focus child: offscreen, the window may stay inactive after a modal
    // box closes, and then the application reports no focus widget at all.
    QWidget* focus = window_->focusWidget();
    if (!focus)
        return QString();
    return IsTabStrip(focus) ? QString(main_window::kTabStrip) : focus->objectName();
}

void WindowDriver::focusTabStrip() {
    if (QTabBar* bar = tabBar())
        bar->setFocus();
}

QStringList WindowDriver::tabRound() {
    focusTabStrip();
    QStringList visited;
    for (int i = 0; i < 100; ++i) {
        // Tab goes to whatever has the application's focus; the loop ends when focus is back on
        // any part of the strip, or after 100 presses so that a round which never returns still
        // stops.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (IsTabStrip(window_->focusWidget()))
            break;
        visited << focused();
    }
    return visited;
}

bool WindowDriver::waitForExactSolutions() {
    return WaitForExactSolutions(window_.get());
}

bool WaitForExactSolutions(QWidget* window) {
    const auto settled = [window] {
        // With no WorkingRecord in the window the wait ends at once and returns true; otherwise
        // qWaitFor runs the event loop and polls until none is pending or 120000 ms pass.
        const QList<WorkingRecord*> records = window->findChildren<WorkingRecord*>();
        return std::none_of(records.begin(), records.end(),
                            [](const WorkingRecord* r) { return r->exactPending(); });
    };
    // The slowest exact solutions take seconds, several times that under the sanitizers.
    return QTest::qWaitFor(settled, 120000);
}
