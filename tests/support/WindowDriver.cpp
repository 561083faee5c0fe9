#include "tests/support/WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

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

void WindowDriver::type(const QString& name, const QString& text) {
    QLineEdit* f = field(name);
    if (!f)
        return;
    f->setFocus();
    f->selectAll();
    if (text.isEmpty())
        QTest::keyClick(f, Qt::Key_Delete);
    else
        QTest::keyClicks(f, text);
    EXPECT_EQ(f->text(), text) << name.toStdString();
}

void WindowDriver::chooseTab(int index) {
    auto* tabs = find<QTabBar>(QStringLiteral("TabStrip1"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

std::vector<SeenBox> WindowDriver::click(const QString& name,
                                         std::vector<std::optional<QString>> answers) {
    auto* button = find<QAbstractButton>(name);
    EXPECT_NE(button, nullptr) << name.toStdString();
    if (!button)
        return {};
    ModalAnswerer answerer(std::move(answers));
    QTest::mouseClick(button, Qt::LeftButton);
    return answerer.seen();
}

QString WindowDriver::focused() const {
    // The window's own focus child: offscreen, the window may stay inactive after a modal
    // box closes, and then the application reports no focus widget at all.
    QWidget* focus = window_->focusWidget();
    return focus ? focus->objectName() : QString();
}

QStringList WindowDriver::tabRound() {
    find(QStringLiteral("TabStrip1"))->setFocus();
    QStringList visited;
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focused() == QStringLiteral("TabStrip1"))
            break;
        visited << focused();
    }
    return visited;
}
