// The PDFs a teacher reads, made from real presses and read back page by page with poppler: a
// notebook of five problems like the README's (the mortgage, a long unequal series, a factor, a
// period search, a single sum) and the working of a twenty-amount series. Each problem's
// heading stands with its 结果, no page holds only a caption or a heading, a table's caption
// stands with its header, powers read as the plain text writes them, nothing is under 9 points,
// a title that names its number is not numbered again, and the HTML is one document whose
// pictures say what they show.
#include "app/PressHistory.h"
#include "names/RatePageNames.h"
#include "names/WorkingWindowNames.h"
#include "notebook/HistoryRecorder.h"
#include "notebook/widgets/NotebookDocument.h"
#include "notebook/widgets/NotebookPdf.h"
#include "tests/support/Exports.h"
#include "tests/support/PdfReading.h"
#include "tests/support/Presses.h"
#include "tests/support/PrintQString.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 30000;

QString WithoutBlanks(QString text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(blanks);
}

// 非等额 from a future value of 30000 with twenty amounts, 100 to 2000: the longest working.
PressRow TwentyAmounts() {
    PressRow press = PressNamed("UnequalSeriesRateFromFuture");
    press.texts = {{unequal_series_rate::kFutureValue, "30000"}};
    press.listItem = 19;
    press.answers.clear();
    for (int amount = 100; amount <= 2000; amount += 100)
        press.answers.push_back(QString::number(amount));
    return press;
}

// The calculator with its history in a folder: presses made, stored and rendered again.
struct Homework {
    Homework() : history(new PressHistory(&ui.window(), folder.path())) {
        bool opened = false;
        QObject::connect(history->recorder(), &HistoryRecorder::opened, &ui.window(),
                         [&opened] { opened = true; });
        QObject::connect(history->recorder(), &HistoryRecorder::recorded, &ui.window(),
                         [this](const PressEntry& entry) { stored << entry; });
        EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened; }, kWaitMs));
    }

    PressEntry press(const PressRow& row) {
        const qsizetype before = stored.size();
        MakePress(ui, row);
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored.size() > before; }, kWaitMs)) << row.name;
        return stored.isEmpty() ? PressEntry() : stored.last();
    }

    QTemporaryDir folder;
    WindowDriver ui;
    PressHistory* history; // the window owns it
    QList<PressEntry> stored;
};

// Where each page's text starts in the pages' texts joined: the page of a place in them.
struct Pages {
    explicit Pages(const QStringList& texts) : texts(texts), joined(texts.join(QString())) {
        qsizetype start = 0;
        for (const QString& text : texts) {
            starts << start;
            start += text.size();
        }
    }
    int pageAt(qsizetype at) const {
        int page = 0;
        while (page + 1 < starts.size() && starts[page + 1] <= at)
            ++page;
        return page + 1;
    }

    QStringList texts;
    QString joined;
    QList<qsizetype> starts;
};

// The text a page's body holds: its lines without its foot and blanks.
QStringList BodyLines(const QString& page) {
    static const QRegularExpression foot(QStringLiteral("^第 \\d+ 页，共 \\d+ 页$"));
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !foot.match(line.trimmed()).hasMatch())
            lines << line.trimmed();
    return lines;
}

TEST(PrintedPages, AFiveProblemNotebookHoldsTogetherAsATeacherReadsIt) {
    Homework homework;
    Notebook notebook;
    const struct {
        PressRow press;
        const char* title; // as typed; empty keeps "第 k 题"
        const char* heading;
        const char* problemText;
    } problems[] = {
        {PressNamed("EqualSeriesRateFromPresentLongSeries"), "", "第 1 题",
         "贷款 80000 元，30 年，每月还 600 元。求月利率。"},
        {TwentyAmounts(), "", "第 2 题", "二十期存款，期末共 30000 元。求利率。"},
        {PressNamed("SingleSumCompoundFuture"), "第3题 复利终值系数", "第3题 复利终值系数",
         "查复利终值系数 (F/P, 10%, 10)。"},
        {PressNamed("SeriesPeriodsFromFuture"), "", "第 4 题", "每期存 100 元，几期后有 1000 元？"},
        {PressNamed("SingleSumPeriods"), "第 5 题 本金翻倍", "第 5 题 本金翻倍",
         "本金 100 元，年利率 10%，几年翻倍？"},
    };
    for (const auto& problem : problems) {
        notebook.add(homework.press(problem.press), QString::fromUtf8(problem.problemText));
        if (*problem.title)
            notebook.problems.last().title = QString::fromUtf8(problem.title);
    }
    ASSERT_TRUE(homework.ui.waitForExactSolutions());
    const RenderProblem render = [&homework](const PressEntry& entry) {
        return homework.history->render(entry);
    };
    const QString pdf = homework.folder.filePath(QStringLiteral("作业.pdf"));
    ASSERT_TRUE(
        WriteNotebookPdf(notebook, QStringLiteral("作业"), render, pdf, QApplication::font()));
    const Pages pages(PdfPageTexts(pdf));
    ASSERT_GE(pages.texts.size(), 5);
    if (const QString keep = qEnvironmentVariable("ORVANTA_KEEP_PDF"); !keep.isEmpty())
        QFile::copy(pdf, keep + QStringLiteral("/五题作业.pdf"));

    // Each problem's heading on the page of its 结果: the press's, and its working's below it.
    const QString& text = pages.joined;
    for (const auto& problem : problems) {
        const QString heading = QString::fromUtf8(problem.heading);
        SCOPED_TRACE(heading.toStdString());
        ASSERT_EQ(text.count(heading), 1);
        const qsizetype at = text.indexOf(heading);
        const qsizetype pressResult = text.indexOf(QStringLiteral("结果："), at);
        const qsizetype workingResult = text.indexOf(QStringLiteral("结果："), pressResult + 1);
        ASSERT_GT(pressResult, at);
        ASSERT_GT(workingResult, pressResult);
        EXPECT_EQ(pages.pageAt(pressResult), pages.pageAt(at));
        EXPECT_EQ(pages.pageAt(workingResult), pages.pageAt(at));
    }
    // A title that names its number is not numbered again.
    EXPECT_FALSE(text.contains(QStringLiteral("第 3 题　第3题")));
    EXPECT_FALSE(text.contains(QStringLiteral("第 5 题　第 5 题")));

    // No page holds only headings and captions: each has two lines of something else.
    static const QRegularExpression headingOrCaption(
        QStringLiteral("^(作业|第 ?\\d+ ?题.*|.*（根据.*）|.*系数|[^：]*：)$"));
    for (qsizetype page = 0; page < pages.texts.size(); ++page) {
        const QStringList body = BodyLines(pages.texts[page]);
        const qsizetype other = std::count_if(body.begin(), body.end(), [](const QString& line) {
            return !headingOrCaption.match(line).hasMatch();
        });
        EXPECT_GE(other, 2) << "page " << page + 1 << ":\n" << body.join('\n').toStdString();
    }
    // Each table's caption stands with its header and first row.
    for (qsizetype at = text.indexOf(QStringLiteral("逐步搜索：")); at >= 0;
         at = text.indexOf(QStringLiteral("逐步搜索："), at + 1)) {
        const qsizetype arrow = text.indexOf(QStringLiteral("← "), at);
        const qsizetype header =
            text.indexOf(QRegularExpression(QStringLiteral("\\((%/)?期\\)")), at);
        ASSERT_GT(header, at);
        ASSERT_GT(arrow, at);
        EXPECT_EQ(pages.pageAt(header), pages.pageAt(at));
        EXPECT_EQ(pages.pageAt(arrow), pages.pageAt(at)) << "the first rows of the table at " << at;
    }
    // Powers as the plain text writes them.
    const QString bare = WithoutBlanks(text);
    EXPECT_TRUE(bare.contains(WithoutBlanks(QStringLiteral("(1 + 10%)¹⁰"))));
    EXPECT_TRUE(bare.contains(WithoutBlanks(QStringLiteral("[1 − (1 + i)⁻ⁿ] / i"))));
    EXPECT_TRUE(bare.contains(WithoutBlanks(QStringLiteral("(1 + 0.1)^(7.27254089734)"))));
    EXPECT_FALSE(bare.contains(WithoutBlanks(QStringLiteral("(1 + 10%)10 ="))));
    // Nothing under 9 points, exponents included.
    for (const PdfRun& run : PdfTextRuns(pdf))
        EXPECT_GE(run.points, kNotebookPdfLeastPoints - kPdfSizeReading) << run.text.toStdString();

    // The HTML: one document, each working's page taken into it, its pictures described.
    const QString path = homework.folder.filePath(QStringLiteral("作业.html"));
    ASSERT_TRUE(WriteNotebookHtml(notebook, QStringLiteral("作业"), render, path));
    const QString html = QString::fromUtf8(FileBytes(path));
    for (const char* tag : {"<!DOCTYPE", "<html", "<head", "<body", "</body>", "</html>"})
        EXPECT_EQ(html.count(QLatin1String(tag), Qt::CaseInsensitive), 1) << tag;
    static const QRegularExpression image(QStringLiteral("<img [^>]*>"));
    static const QRegularExpression described(
        QStringLiteral("alt=\"(现金流量图|图表)：[^\"]{4,}\""));
    int images = 0, charts = 0;
    for (auto m = image.globalMatch(html); m.hasNext(); ++images) {
        const QString tag = m.next().captured();
        EXPECT_TRUE(described.match(tag).hasMatch()) << tag.left(60).toStdString();
        charts += tag.contains(QStringLiteral("alt=\"图表：曲线："));
    }
    EXPECT_EQ(images, 10); // a diagram and a chart for each problem
    EXPECT_EQ(charts, 5);
}

// The twenty-amount working: on every page its steps table reaches, the table's header above
// its rows.
TEST(PrintedPages, ALongWorkingRepeatsItsTableHeaderOnEachPage) {
    WindowDriver ui;
    MakePress(ui, TwentyAmounts());
    ASSERT_TRUE(ui.waitForExactSolutions());
    QLineEdit* field = ui.field(QString::fromLatin1(unequal_series_rate::kRate));
    auto* action = field->parentWidget()->findChild<QAction*>(working_window::kShowAction,
                                                              Qt::FindDirectChildrenOnly);
    ASSERT_NE(action, nullptr);
    action->trigger();
    WorkingWindow* working = WorkingWindow::Existing(field);
    ASSERT_NE(working, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("二十期.pdf"));
    ASSERT_TRUE(working->exportPdf(path));

    static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+[\\d.]+(\\s+←.*)?$"),
                                        QRegularExpression::MultilineOption);
    const QStringList pages = PdfPageTexts(path, {QStringLiteral("-layout")});
    int withRows = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (!row.match(pages[page]).hasMatch())
            continue;
        ++withRows;
        EXPECT_TRUE(pages[page].contains(QStringLiteral("利率 i (%/期)"))) << page + 1;
        EXPECT_TRUE(pages[page].contains(QStringLiteral("终值 FV"))) << page + 1;
    }
    EXPECT_GE(withRows, 1);
    for (const PdfRun& run : PdfTextRuns(path))
        EXPECT_GE(run.points, kNotebookPdfLeastPoints - kPdfSizeReading) << run.text.toStdString();
    EXPECT_TRUE(
        WithoutBlanks(PdfText(path)).contains(WithoutBlanks(QStringLiteral("(1 + i)ⁿ⁻ʲ⁺¹"))));
}

} // namespace
