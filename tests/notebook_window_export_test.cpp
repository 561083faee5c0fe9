// The notebook exported: one PDF read back with poppler (pdftotext, pdfinfo, pdfimages) as a
// reader's program reads it, and one HTML file with its images inside, each from a rendering
// of the working written here as the application would give it.
#include "names/NotebookNames.h"
#include "notebook/widgets/NotebookDocument.h"
#include "notebook/widgets/NotebookWindow.h"
#include "tests/notebook_window_fixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PrintQString.h"
#include "tests/support/SaveThroughDialog.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace {

// A chart as a PNG: a frame and a diagonal on white, size pixels.
QByteArray chartPng(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::darkBlue, 8));
        painter.drawRect(image.rect().adjusted(4, 4, -4, -4));
        painter.drawLine(image.rect().topLeft(), image.rect().bottomRight());
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

const QByteArray kWideChart = chartPng({1600, 1000});
const QByteArray kTallChart = chartPng({300, 2400}); // taller than a page at its size

// The working as the application renders it, a page of its own: a line naming the press, its
// chart embedded (a tall one for the single-sum press), and a note in 6-point type.
ProblemRendering renderWorking(const PressEntry& entry) {
    const bool tall = entry.groupKey == QLatin1String("Pic3Frm1Com1");
    const QByteArray& png = tall ? kTallChart : kWideChart;
    return {QStringLiteral("<html><body><p>计算过程：%1，结果 %2</p>"
                           "<p><img src=\"data:image/png;base64,%3\" width=\"%4\" height=\"%5\" "
                           "alt=\"图表\"></p><p><span style=\"font-size: 6pt\">小字注释</span></p>"
                           "</body></html>")
                .arg(entry.button, entry.result.trimmed(), QString::fromLatin1(png.toBase64()))
                .arg(tall ? 300 : 640)
                .arg(tall ? 2400 : 400)};
}

// Four problems, each with a chart: two charts fit on a page, so they run over pages.
Notebook homework() {
    Notebook notebook;
    notebook.add(EqualSeriesPress("600", "360", "80000", " .8625664"),
                 QStringLiteral("贷款 80000 元，30 年，每月还 600 元。\n求月利率。"));
    notebook.add(UnequalSeriesPress({"500", nullptr, "600"}, " 12.5"),
                 QStringLiteral("三期的金额，第二期取消，") + QString(40, QChar(0x6C42)) +
                     QStringLiteral("利率。"));
    notebook.add(SingleSumPeriodsPress("10", " 7.272541"), QStringLiteral("本金翻倍要几期？"));
    notebook.add(EqualSeriesPress("100", "10", "614.4567", " 10"), QString());
    notebook.problems[1].title = QStringLiteral("思考题：A<B 题");
    return notebook;
}

// A window holding the notebook, its titles typed and its texts written in.
std::unique_ptr<NotebookWindow> windowWith(const Notebook& notebook, RenderProblem render) {
    auto window = std::make_unique<NotebookWindow>(std::move(render));
    auto* list = Find<QListView>(window.get(), notebook_window::kProblems);
    auto* title = Find<QLineEdit>(window.get(), notebook_window::kTitle);
    auto* text = Find<QPlainTextEdit>(window.get(), notebook_window::kProblemText);
    for (int row = 0; row < notebook.problems.size(); ++row) {
        const NotebookProblem& problem = notebook.problems[row];
        window->addEntry(problem.entry);
        list->setCurrentIndex(list->model()->index(row, 0));
        title->selectAll();
        Type(title, problem.title);
        text->setPlainText(problem.problemText);
    }
    EXPECT_EQ(window->notebook(), notebook);
    return window;
}

QString withoutBlanks(QString text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(blanks);
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " (poppler-utils) failed";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The height of the first word that is text, in points (pdftotext -bbox).
double wordHeight(const QString& bbox, const QString& text) {
    static const QRegularExpression word(
        QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto m = word.globalMatch(bbox); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        if (match.captured(3) == text)
            return match.captured(2).toDouble() - match.captured(1).toDouble();
    }
    ADD_FAILURE() << "no word " << text.toStdString();
    return 0;
}

double widestLineEnd(const QString& bbox) {
    static const QRegularExpression right(QStringLiteral("xMax=\"([\\d.]+)\""));
    double widest = 0;
    for (auto m = right.globalMatch(bbox); m.hasNext();)
        widest = std::max(widest, m.next().captured(1).toDouble());
    return widest;
}

TEST(NotebookPdf, NumberedProblemsFlowOverNumberedPages) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("作业.pdf"));
    const auto window = windowWith(homework(), renderWorking);
    ASSERT_TRUE(window->exportPdf(path));

    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    const int count = pages.captured(1).toInt();
    EXPECT_GE(count, 2);
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    // pdftotext sets spaces by their width, not as written: compared without them.
    const QString text = withoutBlanks(PdfText(path));
    for (const char* expected :
         {"作业本", "第 1 题", "第 2 题　思考题：A<B 题", "第 3 题", "第 4 题",
          "贷款 80000 元，30 年，每月还 600 元。", "求月利率。", "本金翻倍要几期？",
          "输入：每期的金额 = 600；期数 = 360；现值 = 80000", "结果：.8625664",
          "计算过程：根据现值求利率，结果 .8625664", "计算过程：计 算，结果 7.272541"})
        EXPECT_TRUE(text.contains(withoutBlanks(QString::fromUtf8(expected)))) << expected;
    EXPECT_TRUE(
        text.contains(QStringLiteral("三期的金额，第二期取消，") + QString(40, QChar(0x6C42))));
    for (int page = 1; page <= count; ++page)
        EXPECT_TRUE(text.contains(QStringLiteral("第%1页，共%2页").arg(page).arg(count))) << page;

    // Each chart drawn once, whole, on one page: one split would be drawn on two.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                   .split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size() - 2, 4) << images.join('\n').toStdString(); // after two header lines

    // The 6-point note is raised to the 9 points of the page numbers; the text runs the full
    // width of the page (A4 is 595 pt wide, its margins 18 mm, 51 pt).
    const QString bbox =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    EXPECT_GE(wordHeight(bbox, QStringLiteral("小字注释")),
              0.99 * wordHeight(bbox, QStringLiteral("页，共")));
    EXPECT_GT(widestLineEnd(bbox), 595 - 51 - 15);
}

TEST(NotebookPdf, WithoutARenderingThePressStillShows) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("作业.pdf"));
    const auto window = windowWith(homework(), {});
    ASSERT_TRUE(window->exportPdf(path));
    const QString text = withoutBlanks(PdfText(path));
    EXPECT_TRUE(text.contains(QStringLiteral("结果：12.5")));
    EXPECT_FALSE(text.contains(QStringLiteral("计算过程")));
    EXPECT_TRUE(text.contains(QStringLiteral("第1页，共1页")));
    EXPECT_FALSE(window->exportPdf(folder.filePath(QStringLiteral("没有这个文件夹/作业.pdf"))));
}

TEST(NotebookHtml, OneFileWithItsImagesInside) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("作业.html"));
    const auto window = windowWith(homework(), renderWorking);
    ASSERT_TRUE(window->exportHtml(path));
    const QString html = QString::fromUtf8(FileBytes(path));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>作业本</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>第 2 题　思考题：A&lt;B 题</h2>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("贷款 80000 元，30 年，每月还 600 元。<br>求月利率。")));
    EXPECT_TRUE(html.contains(QStringLiteral("输入：每期的金额 = 600；期数 = 360；现值 = 80000")));
    EXPECT_EQ(html.count(QStringLiteral("<img src=\"data:image/png;base64,")), 4);
    EXPECT_EQ(html.count(QString::fromLatin1(kWideChart.toBase64())), 3);
    EXPECT_EQ(html.count(QString::fromLatin1(kTallChart.toBase64())), 1);
    // One document: each working's page is taken into it, not nested in it.
    for (const char* tag : {"<html", "<head", "<body", "</body>", "</html>"})
        EXPECT_EQ(html.count(QLatin1String(tag)), 1) << tag;

    ASSERT_TRUE(windowWith(homework(), {})->exportHtml(path));
    EXPECT_FALSE(QString::fromUtf8(FileBytes(path)).contains(QStringLiteral("<img")));
}

// A problem's heading numbers it, except where its title names that number itself.
TEST(NotebookDocument, ATitleThatNamesItsNumberIsNotNumberedTwice) {
    const struct {
        const char *title, *heading;
    } rows[] = {
        {"第 3 题", "第 3 题"},
        {"", "第 3 题"},
        {"房贷", "第 3 题　房贷"},
        {"第3题 房贷", "第3题 房贷"},
        {"第 3 题 房贷", "第 3 题 房贷"},
        {"第３题　房贷", "第３题　房贷"},
        {"第5题 房贷", "第 3 题　第5题 房贷"}, // another problem's number: the title as typed
        {"第33题", "第 3 题　第33题"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ProblemHeading(3, QString::fromUtf8(row.title)), QString::fromUtf8(row.heading))
            << row.title;
}

// 导出 PDF… and 导出 HTML… write whole or not at all: alone in the folder once written; on a
// disk filled to the last byte the earlier file of that name stays as it was and the window
// says why.
TEST(NotebookExports, AreWholeOrNothing) {
    const struct {
        const char* name;
        const char* button;
        FileWritten (NotebookWindow::*write)(const QString&) const;
        QByteArray start;
    } rows[] = {
        {"作业.pdf", notebook_window::kExportPdf, &NotebookWindow::exportPdf, "%PDF"},
        {"作业.html", notebook_window::kExportHtml, &NotebookWindow::exportHtml, "<!DOCTYPE html>"},
    };
    const auto window = windowWith(homework(), renderWorking);
    const auto writer = [&window](const auto& row) {
        return [&window, &row](const QString& path) { return (window.get()->*row.write)(path); };
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ExpectWrittenAlone(folder.path(), QString::fromUtf8(row.name), writer(row), row.start);
    }
    if (const QString skip = FullDisk().skipReason(); !skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const FullDisk disk;
        const QString name = QString::fromUtf8(row.name);
        ExpectWholeOrNothingOnAFullDisk(disk, name, writer(row), row.start);

        // Through the button, the window says why.
        const QString path = disk.filePath(name);
        const QByteArray before = FileChecksum(path);
        ASSERT_TRUE(disk.fill());
        EXPECT_EQ(SaveThroughDialog(Find<QPushButton>(window.get(), row.button), path),
                  QStringList{QStringLiteral("文件未能保存：磁盘已满\n") + path +
                              QStringLiteral("\n原有的同名文件没有改动。")});
        EXPECT_EQ(FileChecksum(path), before);
        EXPECT_EQ(disk.files(), QStringList({FullDisk::kFiller, name}));
    }
}

} // namespace
