// The working window through the real window, press by press: the summary in view, the
// chart's span around the answer and the whole curve a click away, what the legend names,
// which exports are offered, the files they write, and the factor tables opened from a
// factor's result and from a search's "查表" link.
#include "common/WindowPlacement.h"
#include "names/CoefficientPageNames.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"
#include "names/WorkingWindowNames.h"
#include "table/FactorTableWindow.h"
#include "tests/support/Exports.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Presses.h"
#include "tests/support/PrintQString.h"
#include "tests/support/SaveThroughDialog.h"
#include "ui/FactorTableLink.h"
#include "working/ShowWorking.h"
#include "working/WorkingWindow.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QValueAxis>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// ---- the real window ----

// Opens the working of the group that holds resultField by its "计算过程…" action.
WorkingWindow* OpenWorking(WindowDriver& ui, const char* resultField) {
    QLineEdit* field = ui.field(QString::fromLatin1(resultField));
    if (!field)
        return nullptr;
    auto* action = field->parentWidget()->findChild<QAction*>(working_window::kShowAction,
                                                              Qt::FindDirectChildrenOnly);
    EXPECT_NE(action, nullptr) << resultField;
    if (!action)
        return nullptr;
    action->trigger();
    WorkingWindow* working = WorkingWindow::Existing(field);
    EXPECT_TRUE(working && working->isVisible());
    return working;
}

template <class Control> Control* Part(WorkingWindow* working, const char* name) {
    auto* part = working->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
}

// The chart's axes, horizontal then vertical.
std::pair<QValueAxis*, QValueAxis*> AxesOf(WorkingWindow* working) {
    const QChart* chart = working->chartView()->chart();
    return {qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0)),
            qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0))};
}

// What the legend names, in its order.
QStringList LegendNames(WorkingWindow* working) {
    QStringList names;
    for (const QLegendMarker* marker : working->chartView()->chart()->legend()->markers())
        names << marker->label();
    return names;
}

testing::AssertionResult Holds(const QValueAxis* axis, const std::vector<double>& values) {
    for (double value : values)
        if (!(axis->min() <= value && value <= axis->max()))
            return testing::AssertionFailure()
                   << axis->titleText().toStdString() << " [" << axis->min() << ", " << axis->max()
                   << "] lacks " << value;
    return testing::AssertionSuccess();
}

// A tick label written out, never "1e+06": a fixed number of decimals.
testing::AssertionResult PlainLabels(const QValueAxis* axis) {
    static const QRegularExpression fixed(QStringLiteral("^%\\.\\d+f$"));
    if (fixed.match(axis->labelFormat()).hasMatch())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << axis->labelFormat().toStdString();
}

// ---- presses and what the window shows after them ----

const QStringList kSearchLegend = {kValueFunctionSeries, kTargetSeries,  kStepsSeries,
                                   kChordSeries,         kReadingSeries, kExactSeries};
const QStringList kFactorLegend = {kFactorCurveSeries, kAnswerSeries};

// 100 a period for 4 periods grow to 300 only at a negative rate: the first step, 0 %,
// already passes the target, and the reading from it and the step before is extrapolated.
PressRow ExtrapolatedPress() {
    using namespace equal_series_rate;
    return {"EqualSeriesRateExtrapolated",
            series_rate::kEqual,
            {{kAmount, "100"}, {kPeriods, "4"}, {kFutureValue, "300"}},
            kFromFutureValue,
            kRate,
            QStringLiteral(" -10.10052"),
            {}};
}

// (F/P, 100 %, 100) = 2^100: far beyond a million.
PressRow LargeFactorPress() {
    using namespace single_sum_factors;
    return {"SingleSumCompoundFutureLarge",
            kCompound,
            {{kRate, "100"}, {kPeriods, "100"}},
            kFutureFactor,
            kFactor,
            QStringLiteral(" 1.267651E+30"),
            {}};
}

// What the chart shows, where one is drawn.
struct ChartRow {
    QStringList legend;
    // Values the chart shows around the answer, in its axes' units.
    std::vector<double> answerX, answerY;
    std::optional<double> onlyWholeY; // a value only the whole curve shows
    const char* yTitle;               // the vertical axis title's last words: its unit
};

struct AnswerRow {
    const char* name;
    // The window opens after the first press and stays open for the others.
    std::vector<PressRow> presses;
    const char* thenClick; // a button clicked last, or nullptr
    const char* caption;   // the group's, after "计算过程 — "
    const char* workingTitle;
    QStringList summary; // what the summary holds, line by line from its start
    std::optional<ChartRow> chart;
    bool pdf;
};

void PrintTo(const AnswerRow& row, std::ostream* out) {
    *out << row.name;
}

const char* const kEqualSeriesRate = "系列收付款项的折现率";
const char* const kSingleSumFactors = "一次收付款项的终值和现值";

std::vector<AnswerRow> AnswerRows() {
    return {
        {"Factor",
         {PressNamed("SingleSumCompoundFuture")},
         nullptr,
         kSingleSumFactors,
         "复利终值系数",
         {"结果：(F/P, 10%, 10) = 2.593743"},
         ChartRow{kFactorLegend, {0, 10}, {1, 2.593743}, std::nullopt, "(F/P, i, n)"},
         true},
        {"FactorBeyondAMillion",
         {LargeFactorPress()},
         nullptr,
         kSingleSumFactors,
         "复利终值系数",
         {"结果：(F/P, 100%, 100) = 1.267651 × 10³⁰（窗口显示为“1.267651E+30”）"},
         ChartRow{kFactorLegend, {100}, {1.267651}, std::nullopt, "(F/P, i, n)（×10³⁰）"},
         true},
        {"RateSearch",
         {PressNamed("EqualSeriesRateFromPresent")},
         nullptr,
         kEqualSeriesRate,
         "等额系列求利率（根据现值）",
         {"结果：利率 i = 21.52774 %/期", "精确解：i = 21.5250437022 %/期"},
         ChartRow{kSearchLegend,
                  {21, 22, 21.52774, 21.5250437022},
                  {150, 150.94598, 149.15346},
                  156.56421, // the step at 18 %
                  "现值 PV"},
         true},
        {"ExtrapolatedSearch",
         {ExtrapolatedPress()},
         nullptr,
         kEqualSeriesRate,
         "等额系列求利率（根据终值，各期期初付款）",
         {"结果：利率 i = −10.10052 %/期", "精确解：i = −11.1820332415 %/期"},
         ChartRow{kSearchLegend,
                  {-1, 0, -10.10052, -11.1820332415},
                  {300, 390.09952, 400},
                  std::nullopt, // rounded out to whole ticks, the whole curve spans no more
                  "终值 FV"},
         true},
        {"Overflow",
         {PressNamed("SingleSumPresentVanishes")},
         nullptr,
         kSingleSumFactors,
         "复利现值系数",
         {"原因：(1 + i)^(−1100) 小于单精度能表示的最小正数。"},
         std::nullopt,
         true},
        {"Reset",
         {PressNamed("EqualSeriesRateFromPresent")},
         equal_series_rate::kReset,
         kEqualSeriesRate,
         "尚未计算",
         {},
         std::nullopt,
         false},
        {"EqualThenUnequal",
         {PressNamed("EqualSeriesRateFromFuture"), PressNamed("UnequalSeriesRateFromFuture")},
         nullptr,
         kEqualSeriesRate,
         "非等额系列求利率（根据终值，各期期初付款）",
         {"结果：利率 i = 9.535397 %/期", "精确解：i = 9.53659369402 %/期"},
         ChartRow{kSearchLegend,
                  {9, 10, 9.535397, 9.53659369402},
                  {700, 694.1229, 705.1},
                  738.6697, // the step at 13 %
                  "终值 FV"},
         true},
    };
}

class WorkingAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(WorkingAnswer, ShowsTheAnswerInViewAndOffersWhatThereIs) {
    const AnswerRow& row = GetParam();
    WindowDriver ui;
    MakePress(ui, row.presses.front());
    WorkingWindow* working = OpenWorking(ui, row.presses.front().resultField);
    ASSERT_NE(working, nullptr);
    for (std::size_t k = 1; k < row.presses.size(); ++k)
        MakePress(ui, row.presses[k]);
    if (row.thenClick)
        ui.press(row.thenClick);
    // The exact solutions arrive after the press; the summary then holds them.
    ASSERT_TRUE(ui.waitForExactSolutions());

    EXPECT_EQ(working->windowTitle(), kWorkingTitlePrefix + QString::fromUtf8(row.caption));
    EXPECT_EQ(working->text().section(QLatin1Char('\n'), 0, 0),
              QString::fromUtf8(row.workingTitle));
    auto* summary = Part<QLabel>(working, working_window::kSummary);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->isVisibleTo(working), !row.summary.isEmpty());
    const QStringList lines = summary->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), row.summary.size()) << summary->text().toStdString();
    for (qsizetype k = 0; k < row.summary.size(); ++k)
        EXPECT_TRUE(lines[k].startsWith(row.summary[k])) << lines[k].toStdString();

    const bool drawn = row.chart.has_value();
    EXPECT_EQ(working->hasChart(), drawn);
    EXPECT_EQ(working->chartView()->isVisibleTo(working), drawn);
    EXPECT_EQ(Part<QLabel>(working, working_window::kNoChart)->isVisibleTo(working), !drawn);
    EXPECT_EQ(Part<QPushButton>(working, working_window::kSaveChart)->isEnabled(), drawn);
    EXPECT_EQ(Part<QPushButton>(working, working_window::kExportPdf)->isEnabled(), row.pdf);
    auto* wholeCurve = Part<QPushButton>(working, working_window::kWholeCurve);
    EXPECT_EQ(wholeCurve->isEnabled(), drawn && row.chart->onlyWholeY.has_value());
    if (!drawn)
        return;

    const ChartRow& chart = *row.chart;
    EXPECT_EQ(LegendNames(working), chart.legend);
    const auto [x, y] = AxesOf(working);
    ASSERT_TRUE(x && y);
    EXPECT_TRUE(PlainLabels(x));
    EXPECT_TRUE(PlainLabels(y));
    EXPECT_TRUE(y->titleText().endsWith(QString::fromUtf8(chart.yTitle)))
        << y->titleText().toStdString();
    EXPECT_TRUE(Holds(x, chart.answerX));
    EXPECT_TRUE(Holds(y, chart.answerY));
    if (!chart.onlyWholeY)
        return;

    // The answer's span leaves out part of the curve; the button widens the axes to it all.
    const double answerLow = y->min(), answerHigh = y->max();
    EXPECT_FALSE(Holds(y, {*chart.onlyWholeY}));
    wholeCurve->click();
    EXPECT_TRUE(wholeCurve->isChecked());
    const auto [wholeX, wholeY] = AxesOf(working);
    EXPECT_TRUE(Holds(wholeY, {*chart.onlyWholeY}));
    EXPECT_TRUE(Holds(wholeY, chart.answerY));
    EXPECT_TRUE(Holds(wholeX, chart.answerX));
    EXPECT_GT(wholeY->max() - wholeY->min(), answerHigh - answerLow);
    wholeCurve->click();
    EXPECT_EQ(AxesOf(working).second->max(), answerHigh);
}

INSTANTIATE_TEST_SUITE_P(Presses, WorkingAnswer, testing::ValuesIn(AnswerRows()),
                         [](const testing::TestParamInfo<AnswerRow>& info) {
                             return std::string(info.param.name);
                         });

// ---- files ----

// 保存图表 and 导出 PDF… offer the working's title and the time, and write where the user
// says: a chart of 1600 × 1000 pixels, one A4 page.
TEST(WorkingFiles, OfferTheTitleAndTheTimeAndWriteTheChosenFile) {
    const struct {
        const char* name;
        const char* button;
        const char* offered; // a pattern of the file name
        const char* file;
    } rows[] = {
        {"chart", working_window::kSaveChart, "^等额系列求利率-\\d{8}-\\d{4}\\.png$", "图表.png"},
        {"PDF", working_window::kExportPdf, "^等额系列求利率-\\d{8}-\\d{4}\\.pdf$", "计算过程.pdf"},
    };
    WindowDriver ui;
    MakePress(ui, PressNamed("EqualSeriesRateFromPresent"));
    WorkingWindow* working = OpenWorking(ui, equal_series_rate::kRate);
    ASSERT_NE(working, nullptr);
    QTemporaryDir folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = folder.filePath(QString::fromUtf8(row.file));
        QString offered;
        // The file dialog: its name field shows what is offered; the test types the path.
        ModalAnswerer answerer({}, [&](QWidget* box) {
            auto* dialog = qobject_cast<QFileDialog*>(box);
            auto* name =
                dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name || !offered.isEmpty())
                return;
            offered = name->text();
            name->setText(path);
            static_cast<QDialog*>(dialog)->accept(); // the dialog's own check runs
        });
        Part<QPushButton>(working, row.button)->click();
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(row.offered)).match(offered).hasMatch())
            << offered.toStdString();
        EXPECT_TRUE(QFile::exists(path));
    }

    const QImage chart = QImageReader(folder.filePath(QStringLiteral("图表.png"))).read();
    EXPECT_EQ(chart.size(), QSize(1600, 1000));
    const QByteArray pdf = FileBytes(folder.filePath(QStringLiteral("计算过程.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GE(PdfPages(pdf), 1);
    EXPECT_FALSE(working->exportPdf(folder.filePath(QStringLiteral("无此目录/计算过程.pdf"))));
}

// 保存图表 and 导出 PDF… write whole or not at all: alone in the folder once written; on a disk
// filled to the last byte the earlier file of that name stays as it was and the window says
// why.
TEST(WorkingFiles, AreWholeOrNothing) {
    const struct {
        const char* name;
        const char* button;
        FileWritten (WorkingWindow::*write)(const QString&) const;
        QByteArray start;
    } rows[] = {
        {"图表.png", working_window::kSaveChart, &WorkingWindow::saveChart, "\x89PNG"},
        {"计算过程.pdf", working_window::kExportPdf, &WorkingWindow::exportPdf, "%PDF"},
    };
    WindowDriver ui;
    MakePress(ui, PressNamed("EqualSeriesRateFromPresent"));
    WorkingWindow* working = OpenWorking(ui, equal_series_rate::kRate);
    ASSERT_NE(working, nullptr);
    const auto writer = [working](const auto& row) {
        return [working, &row](const QString& path) { return (working->*row.write)(path); };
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
        EXPECT_EQ(SaveThroughDialog(Part<QPushButton>(working, row.button), path),
                  QStringList{QStringLiteral("文件未能保存：磁盘已满\n") + path +
                              QStringLiteral("\n原有的同名文件没有改动。")});
        EXPECT_EQ(FileChecksum(path), before);
        EXPECT_EQ(disk.files(), QStringList({FullDisk::kFiller, name}));
    }
}

// ---- the factor tables ----

// A press and the factor table it leads to: the table's notation and its selected cells.
struct TableRow {
    const char* press;
    const char* caption;
    QStringList selected;
    Texts texts = {}; // where given, typed instead of the press's own
};

// The main window's factor table is open at the row's table and cells.
void ExpectTableOf(WindowDriver& ui, const TableRow& row) {
    FactorTableWindow* table = FactorTableWindow::Of(&ui.window());
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->model()->caption(), QString::fromUtf8(row.caption));
    EXPECT_EQ(SelectedHeaders(table->view()), row.selected);
}

// The result field's context menu, as a right click opens it.
QMenu* ContextMenu(QLineEdit* field) {
    emit field->customContextMenuRequested(QPoint(4, 4));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// "系数表…", after "计算过程…" in a factor's result menu, opens the table at the cell of the
// press: the rate and periods as pressed (5 % and 20 periods, so that the two cannot be
// taken for each other), the continuous rate typed as a fraction in percent; a factor no
// table holds opens the nearest table without a selection.
TEST(FactorTableAction, OpensTheTableAtTheCellOfThePress) {
    const Texts singleSum{{single_sum_factors::kRate, "5"}, {single_sum_factors::kPeriods, "20"}};
    const Texts annuity{{annuity_factors::kRate, "5"}, {annuity_factors::kPeriods, "20"}};
    const Texts continuous{{continuous_factors::kRate, "0.05"},
                           {continuous_factors::kPeriods, "20"}};
    const TableRow rows[] = {
        {"SingleSumCompoundFuture", "(F/P, i, n)", {"i = 5% / n = 20"}, singleSum},
        {"SingleSumCompoundPresent", "(P/F, i, n)", {"i = 5% / n = 20"}, singleSum},
        {"OrdinaryAnnuityFuture", "(F/A, i, n)", {"i = 5% / n = 20"}, annuity},
        {"OrdinaryAnnuityPresent", "(P/A, i, n)", {"i = 5% / n = 20"}, annuity},
        {"ContinuousFuture", "eʳⁿ", {"r = 5% / n = 20"}, continuous},
        {"ContinuousPresent", "e⁻ʳⁿ", {"r = 5% / n = 20"}, continuous},
        {"SingleSumSimpleFuture", "(F/P, i, n)", {}},
        {"AnnuityDuePresent", "(P/A, i, n)", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.press);
        WindowDriver ui;
        PressRow press = PressNamed(row.press);
        if (!row.texts.empty())
            press.texts = row.texts;
        QLineEdit* field = ui.field(QString::fromLatin1(press.resultField));
        ASSERT_NE(field, nullptr);
        auto* action = field->findChild<QAction*>(working_window::kFactorTableAction);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), kFactorTableText);
        EXPECT_FALSE(action->isEnabled()); // nothing pressed yet
        MakePress(ui, press);
        ASSERT_TRUE(action->isEnabled());

        QMenu* menu = ContextMenu(field);
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> entries = menu->actions();
        ASSERT_GE(entries.size(), 2);
        EXPECT_EQ(entries[entries.size() - 2]->text(), kShowWorkingText);
        EXPECT_EQ(entries.last(), action);
        menu->close();
        action->trigger();
        ExpectTableOf(ui, row);
    }
}

// A reset takes away what the action would open.
TEST(FactorTableAction, IsDisabledAfterAReset) {
    WindowDriver ui;
    MakePress(ui, PressNamed("SingleSumCompoundFuture"));
    QLineEdit* field = ui.field(single_sum_factors::kFactor);
    auto* action = field->findChild<QAction*>(working_window::kFactorTableAction);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    ui.press(single_sum_factors::kReset);
    EXPECT_FALSE(action->isEnabled());
}

// Clicks the working's "查表" link ("(P/A, i, n) 表中 … 两格") where it stands on the screen.
void ClickTableLink(WorkingWindow* working) {
    QTextBrowser* text = working->textView();
    QTextCursor link = text->document()->find(QStringLiteral("表中"));
    ASSERT_FALSE(link.isNull()) << working->text().toStdString();
    text->setTextCursor(link);
    text->ensureCursorVisible();
    link.setPosition(link.selectionStart() + 1);
    const QPoint inside = text->cursorRect(link).center();
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, inside);
}

// The link of a search opens the table at the two entries its interpolation read.
TEST(WorkingTableLink, OpensTheTwoEntriesTheInterpolationRead) {
    const TableRow rows[] = {
        {"EqualSeriesRateFromPresentLongSeries",
         "(P/A, i, n)",
         {"i = 0% / n = 360", "i = 1% / n = 360"}},
        {"SeriesPeriodsFromFuture", "(F/A, i, n)", {"i = 10% / n = 7", "i = 10% / n = 8"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.press);
        WindowDriver ui;
        const PressRow& press = PressNamed(row.press);
        MakePress(ui, press);
        WorkingWindow* working = OpenWorking(ui, press.resultField);
        ASSERT_NE(working, nullptr);
        ClickTableLink(working);
        ExpectTableOf(ui, row);
    }
}

// ---- where the window opens ----

// The working window and the factor table never hide the group pressed, wherever the main
// window stands on the screen: beside it where there is room, else over the rest of it. The
// test entries working_window_place_1366x768 and _1920x1080 run it on those screens.
TEST(WorkingPlace, KeepsThePressedGroupInView) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const double across : {0.0, 0.5, 1.0}) {
        WindowDriver ui;
        const QSize size = ui.window().frameGeometry().size();
        ui.window().move(screen.left() + static_cast<int>(across * (screen.width() - size.width())),
                         screen.top() + (screen.height() - size.height()) / 2);
        SCOPED_TRACE(QStringLiteral("main window at %1,%2 on %3 × %4")
                         .arg(ui.window().x())
                         .arg(ui.window().y())
                         .arg(screen.width())
                         .arg(screen.height())
                         .toStdString());
        MakePress(ui, PressNamed("OrdinaryAnnuityPresent"));
        QLineEdit* field = ui.field(QString::fromLatin1(annuity_factors::kFactor));
        QWidget* group = field->parentWidget();
        const QRect groupOnScreen(group->mapToGlobal(QPoint(0, 0)), group->size());

        WorkingWindow* working = OpenWorking(ui, annuity_factors::kFactor);
        ASSERT_NE(working, nullptr);
        EXPECT_FALSE(working->frameGeometry().intersects(groupOnScreen));
        EXPECT_TRUE(screen.contains(working->frameGeometry()));
        working->close();

        field->findChild<QAction*>(working_window::kFactorTableAction)->trigger();
        FactorTableWindow* table = FactorTableWindow::Of(&ui.window());
        ASSERT_TRUE(table->isVisible());
        EXPECT_FALSE(table->frameGeometry().intersects(groupOnScreen));
        table->close();
    }
}

} // namespace
