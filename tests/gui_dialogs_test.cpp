// The message and input boxes read in Chinese, in the window's face, and keep their plain
// shape: no icon, an empty title, the same texts.
#include "common/widgets/Dialogs.h"
#include "names/MainWindowNames.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/WindowDriver.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QStringList buttonTexts(QWidget* box) {
    QStringList texts;
    for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons())
        texts << button->text();
    return texts;
}

// QFontInfo reports the family actually resolved for the font, not the one requested, so two fonts
// compare equal here only if they really draw the same.
std::string shownFamily(const QFont& font) {
    return QFontInfo(font).family().toStdString();
}

// The Qt-texts test below skips unless this catalogue sits in Qt's translations folder, since the
// Chinese button texts and scroll names it checks come from that file.
bool chineseQtTextsInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_zh_CN.qm"));
}

TEST(Dialogs, MessageBoxHasOneChineseOkButtonInTheWindowsFace) {
    WindowDriver ui;
    QStringList buttons;
    QString title, text;
    std::string family;
    // Starts true so that a box the answerer never saw fails the no-icon check instead of passing
    // it.
    bool icon = true;
    // The callback inspects the box while it is still open, copying what it sees into locals that
    // the expectations read only after ShowRetryMessage returns; the ASSERT inside it leaves just
    // the lambda.
    const ModalAnswerer answerer({}, [&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        buttons = buttonTexts(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon() != QMessageBox::NoIcon;
        // QMessageBox gives the label holding its text the object name qt_msgbox_label, so this
        // reads the face the message is drawn in.
        family = shownFamily(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font());
    });
    ShowRetryMessage(&ui.window());
    EXPECT_EQ(buttons, QStringList{kOkButton});
    EXPECT_EQ(title, QString());
    // What the title bar of a box without a title shows instead of the program's file name.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Orvanta"));
    EXPECT_EQ(text, kRetryMessage);
    EXPECT_FALSE(icon);
    EXPECT_EQ(family, shownFamily(ui.window().font()));
}

TEST(Dialogs, InputBoxKeepsPromptDefaultAndEmptyTitleWithChineseButtons) {
    WindowDriver ui;
    const QString prompt = QStringLiteral("请输入第1期的金额");
    struct Seen {
        QString label, value, title;
        std::string family;
        QStringList buttons;
    };
    // The answer given, nullopt for a cancelled box, is what AskText gives back.
    const struct {
        const char* name;
        std::optional<QString> answer;
    } cases[] = {{"accepted", QStringLiteral("12.5")}, {"cancelled", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        // Each case hands the box its own answer, so the accepted case returns "12.5" and the
        // cancelled case returns nullopt, both checked against AskText's result below.
        const ModalAnswerer answerer({c.answer}, [&](QWidget* widget) {
            auto* box = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(box, nullptr);
            // The first QLabel child found is taken as the prompt label whose face is compared.
            seen = {box->labelText(), box->textValue(), box->windowTitle(),
                    shownFamily(box->findChild<QLabel*>()->font()), buttonTexts(box)};
        });
        EXPECT_EQ(AskText(&ui.window(), prompt, QStringLiteral("0")), c.answer);
        EXPECT_EQ(seen.label, prompt);
        EXPECT_EQ(seen.value, QStringLiteral("0"));
        EXPECT_EQ(seen.title, QString());
        EXPECT_EQ(seen.family, shownFamily(ui.window().font()));
        EXPECT_TRUE(seen.buttons.contains(kOkButton)) << seen.buttons.join(u',').toStdString();
        EXPECT_TRUE(seen.buttons.contains(kCancelButton)) << seen.buttons.join(u',').toStdString();
        // Together with the two contains checks, this pins the buttons to exactly OK and Cancel
        // without fixing their order.
        EXPECT_EQ(seen.buttons.size(), 2);
    }
}

TEST(Dialogs, QtsOwnTextsReadInChineseWhereTheTranslationIsInstalled) {
    if (!chineseQtTextsInstalled())
        GTEST_SKIP() << "qtbase_zh_CN.qm is not installed (Debian qt6-translations-l10n)";
    WindowDriver ui;
    // A box that sets no texts of its own shows Qt's, translated.
    QStringList buttons;
    // The box passes no button texts of its own, so whatever the buttons read comes from Qt's
    // translation.
    const ModalAnswerer answerer({}, [&](QWidget* box) { buttons = buttonTexts(box); });
    QMessageBox::information(&ui.window(), QString(), QStringLiteral("x"),
                             QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_TRUE(buttons.contains(kOkButton)) << buttons.join(u',').toStdString();
    EXPECT_TRUE(buttons.contains(kCancelButton)) << buttons.join(u',').toStdString();

    // The tab strip's scroll buttons are named for screen readers in Chinese too.
    const auto scrollButtons =
        ui.find<QTabBar>(main_window::kTabStrip)->findChildren<QToolButton*>();
    // This guards the loop below from passing with no buttons to check.
    ASSERT_FALSE(scrollButtons.isEmpty());
    for (QToolButton* button : scrollButtons) {
        EXPECT_FALSE(button->accessibleName().isEmpty());
        // A name starting with Scroll would mean Qt's English default is still shown.
        EXPECT_FALSE(button->accessibleName().startsWith(QStringLiteral("Scroll")))
            << button->accessibleName().toStdString();
    }
}

} // namespace
