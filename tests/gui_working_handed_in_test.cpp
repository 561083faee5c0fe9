// The working as it is handed in and read aloud, through the real window: a long working
// printed and read back, the summary and the text as a screen reader gets them, nothing of an
// earlier press left after a reset, and the marks of what the window does silently (a
// cancelled prompt, a result edited by hand, another annuity type chosen under a result).
#include "names/CoefficientPageNames.h"
#include "names/RatePageNames.h"
#include "names/WorkingWindowNames.h"
#include "tests/support/Exports.h"
#include "tests/support/PdfReading.h"
#include "tests/support/Presses.h"
#include "tests/support/PrintQString.h"
#include "working/WorkingWindow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace unequal = unequal_series_rate;

WorkingWindow* OpenWorking(WindowDriver& ui, const char* resultField) {
    QLineEdit* field = ui.field(QString::fromLatin1(resultField));
    auto* action = field->parentWidget()->findChild<QAction*>(working_window::kShowAction,
                                                              Qt::FindDirectChildrenOnly);
    if (!action) {
        ADD_FAILURE() << "no working action beside " << resultField;
        return nullptr;
    }
    action->trigger();
    return WorkingWindow::Existing(field);
}

// 非等额 from a future value of 5000 with twenty amounts, 100 to 2000: the longest working.
PressRow TwentyAmounts() {
    PressRow press = PressNamed("UnequalSeriesRateFromFuture");
    press.texts = {{unequal::kFutureValue, "30000"}};
    press.listItem = 19;
    press.answers.clear();
    for (int amount = 100; amount <= 2000; amount += 100)
        press.answers.push_back(QString::number(amount));
    return press;
}

QString AccessibleText(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind) : QString();
}

// What a screen reader reads of a text view: its text interface, start to end.
QString ReadAloud(QObject* view) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

bool HasPrivateUse(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; }) ||
           text.contains(QChar(0xFDD0)) || text.contains(QChar(0xFDD1));
}

// The twenty-amount working printed: A4 pages numbered "第 k 页，共 N 页", text a reader can
// search (金 as the character shown, not a look-alike radical), the equation on the page.
TEST(WorkingHandedIn, ALongWorkingPrintsOnNumberedSearchablePages) {
    WindowDriver ui;
    MakePress(ui, TwentyAmounts());
    ASSERT_TRUE(ui.waitForExactSolutions());
    WorkingWindow* working = OpenWorking(ui, unequal::kRate);
    ASSERT_NE(working, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("二十期.pdf"));
    ASSERT_TRUE(working->exportPdf(path));

    const int pages = PdfPages(FileBytes(path));
    EXPECT_GE(pages, 2);
    const QString text = PdfText(path);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages)))
            << page;
    EXPECT_TRUE(text.contains(QStringLiteral("金额")));
    EXPECT_TRUE(text.contains(QStringLiteral("方程")));
    EXPECT_TRUE(text.contains(QStringLiteral("a₂₀ = 2000")));
    EXPECT_FALSE(text.contains(QChar(0x2FA6))); // ⾦, the radical that looks like 金
    EXPECT_FALSE(text.contains(QStringLiteral("orvanta-table")));

    // The cash-flow diagram and the chart, each one picture drawn whole on one page: as wide
    // as its pixels at their resolution, no wider than the page.
    const QStringList images = PdfImages(path);
    EXPECT_EQ(images.size(), 2) << images.join('\n').toStdString();
    for (const QString& line : images) {
        const QStringList image = line.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(image.size(), 13);
        const double widthPixels = image[3].toDouble(), pixelsPerInch = image[12].toDouble();
        EXPECT_GT(widthPixels, 0);
        EXPECT_LE(widthPixels / pixelsPerInch * 72, 595.3) << line.toStdString();
    }

    // A4 pages, the text at 9 pt or more: most words stand taller than 9 pt (exponents and
    // the chart's axis labels are smaller).
    for (const PdfPage& page : ReadPdfPages(path)) {
        EXPECT_NEAR(page.width, 595.3, 0.5);
        EXPECT_NEAR(page.height, 841.9, 0.5);
        std::vector<double> heights;
        for (const PdfWord& word : page.words)
            heights.push_back(word.bottom - word.top);
        ASSERT_FALSE(heights.empty());
        std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
        EXPECT_GE(heights[heights.size() / 2], 9.0);
    }
    // For a person to look at: ORVANTA_KEEP_PDF names a folder the PDF is copied to.
    if (const QString keep = qEnvironmentVariable("ORVANTA_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(path, keep + QStringLiteral("/二十期.pdf"));
}

// A screen reader hears the summary's text, and the working with its powers as the copy writes
// them; no private-use character reaches it; the window is a window.
TEST(WorkingHandedIn, IsReadAloudAsWritten) {
    WindowDriver ui;
    MakePress(ui, PressNamed("OrdinaryAnnuityPresent"));
    WorkingWindow* working = OpenWorking(ui, annuity_factors::kFactor);
    ASSERT_NE(working, nullptr);

    auto* summary = working->findChild<QLabel*>(working_window::kSummary);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(AccessibleText(summary, QAccessible::Name), QStringLiteral("结果摘要"));
    const QString description = AccessibleText(summary, QAccessible::Description);
    EXPECT_TRUE(description.contains(QStringLiteral("(P/A, 10%, 10) = 6.144567")))
        << description.toStdString();

    const QString spoken = ReadAloud(working->textView());
    EXPECT_TRUE(spoken.contains(QStringLiteral("(1 + i)^(−n)"))) << spoken.toStdString();
    EXPECT_FALSE(HasPrivateUse(spoken));
    EXPECT_FALSE(HasPrivateUse(description));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(working)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&ui.window())->role(), QAccessible::Window);
}

// The cash-flow diagram stands above the working, is described to a screen reader, and goes
// with the copy as an image; after a reset the working shows "尚未计算" and nothing of the press
// before: no diagram, no link to that press's table, no summary.
TEST(WorkingHandedIn, KeepsNothingOfAPressAfterItsReset) {
    WindowDriver ui;
    const PressRow& press = PressNamed("EqualSeriesRateFromPresentLongSeries");
    MakePress(ui, press);
    WorkingWindow* working = OpenWorking(ui, press.resultField);
    ASSERT_NE(working, nullptr);
    ASSERT_TRUE(working->textView()->toHtml().contains(QStringLiteral("href")));
    auto* diagram = working->findChild<QWidget*>(QStringLiteral("CashFlowDiagram"));
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->isVisible());
    EXPECT_GT(diagram->height(), 40);
    EXPECT_TRUE(diagram->accessibleDescription().contains(QStringLiteral("360")))
        << diagram->accessibleDescription().toStdString();
    working->copyText();
    const QString copied = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(copied.contains(QStringLiteral("<img src=\"data:image/png;base64,")));
    EXPECT_TRUE(copied.contains(QStringLiteral("alt=\"现金流量图")));

    ui.press(QString::fromLatin1(equal_series_rate::kReset));
    EXPECT_FALSE(diagram->isVisible());
    EXPECT_EQ(working->text(), QStringLiteral("尚未计算"));
    EXPECT_FALSE(working->textView()->toHtml().contains(QStringLiteral("href")));
    EXPECT_TRUE(working->findChild<QLabel*>(working_window::kSummary)->text().isEmpty());
}

// What the window does as it always has, but marked: the field keeps its text and gets the
// amber mark with a note in its tooltip and accessible description; the working says what
// happened in a line of its own. The group's next press takes both away.
struct SilentRow {
    const char* name;
    std::function<void(WindowDriver&)> act;
    const char* field;
    const char* text;  // the field's text after it
    const char* note;  // in the tooltip and the accessible description
    const char* line;  // in the working
    const char* again; // a plain press of the same group
};

TEST(WorkingHandedIn, MarksWhatTheWindowDoesSilently) {
    const SilentRow rows[] = {
        {"a cancelled amount prompt reads as 0",
         [](WindowDriver& ui) {
             PressRow press = PressNamed("UnequalSeriesRateFromPresentZeroAnswers");
             press.texts = {{unequal::kPresentValue, "100"}};
             press.listItem = 1;
             press.answers = {QStringLiteral("224"), std::nullopt};
             MakePress(ui, press);
         },
         unequal::kRate, " 124", "「第2期的金额」的输入框被取消，按 0 计算",
         "「第2期的金额」的输入框被取消：这一期的金额按 0 计算。", "UnequalSeriesRateFromFuture"},
        {"a result edited by hand",
         [](WindowDriver& ui) {
             MakePress(ui, PressNamed("OrdinaryAnnuityPresent"));
             ui.type(QString::fromLatin1(annuity_factors::kFactor), QStringLiteral("6.2"));
         },
         annuity_factors::kFactor, "6.2", "结果框中的文字已被手动改动，不是计算所得",
         "结果框中的文字已被手动改为“6.2”，不是计算所得；这里是改动前那次计算的过程。",
         "OrdinaryAnnuityPresent"},
        {"the annuity type switched under its result",
         [](WindowDriver& ui) {
             MakePress(ui, PressNamed("OrdinaryAnnuityPresent"));
             ui.click(QString::fromLatin1(annuity_factors::kDue));
         },
         annuity_factors::kFactor, " 6.144567",
         "结果框中是「普通年金」的结果，现在选的是「预付年金」",
         "选项已从「普通年金」改为「预付年金」：结果框中仍是「普通年金」的结果，这里是它的计算过程"
         "。",
         "OrdinaryAnnuityPresent"},
    };
    for (const SilentRow& row : rows) {
        SCOPED_TRACE(row.name);
        WindowDriver ui;
        row.act(ui);
        QLineEdit* field = ui.field(QString::fromLatin1(row.field));
        EXPECT_EQ(field->text(), QString::fromUtf8(row.text));
        EXPECT_TRUE(field->toolTip().contains(QString::fromUtf8(row.note)))
            << field->toolTip().toStdString();
        EXPECT_TRUE(field->accessibleDescription().contains(QString::fromUtf8(row.note)))
            << field->accessibleDescription().toStdString();
        WorkingWindow* working = OpenWorking(ui, row.field);
        ASSERT_NE(working, nullptr);
        EXPECT_TRUE(working->text().contains(QString::fromUtf8(row.line)))
            << working->text().toStdString();

        MakePress(ui, PressNamed(row.again));
        EXPECT_FALSE(field->toolTip().contains(QStringLiteral("存疑")));
        EXPECT_FALSE(working->text().contains(QString::fromUtf8(row.line)));
    }
}

} // namespace
