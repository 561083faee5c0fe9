// The working of every compute button through the real window: press it, open the working
// by the group's action, and read what the working window says. The digits themselves are
// checked in the calc tests; here the window must show the press the user just made, the
// steps and exact solution of the searches, the reason of a press without a result, and
// must leave the main window as it was.
#include "calc/Outcome.h"
#include "names/CoefficientPageNames.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"
#include "names/WorkingWindowNames.h"
#include "tests/support/MessageTexts.h"
#include "tests/support/Presses.h"
#include "working/ShowWorking.h"
#include "working/WorkingRecord.h"
#include "working/WorkingWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using calc::Reason;

// The equation a search solves, in double precision: side(x) = target, x in the unit of
// the displayed answer (percent per period, or periods). stepTarget is what the search's
// own sums are compared with, step by step.
struct Equation {
    std::function<double(double)> side;
    double target = 0.0;
    double stepTarget = 0.0;
};

// A press of a step search, by its name in the catalogue, and the equation it solves.
struct SearchRow {
    const char* press;
    Equation equation;
};

void PrintTo(const SearchRow& row, std::ostream* out) {
    *out << row.press;
}

// The equations of the searches, written as a textbook writes them; rates in percent.
double Growth(double ratePercent) {
    return 1.0 + ratePercent / 100.0;
}

// A·[1 − (1+i)^−n] / i
double EqualSeriesPresent(double amount, int n, double ratePercent) {
    const double i = ratePercent / 100.0;
    return amount * (1.0 - std::pow(Growth(ratePercent), -n)) / i;
}

// Σ A·(1+i)^j, j = 1 … n: every payment earns at least one period.
double EqualSeriesFuture(double amount, int n, double ratePercent) {
    double sum = 0.0;
    for (int j = 1; j <= n; ++j)
        sum += amount * std::pow(Growth(ratePercent), j);
    return sum;
}

// Σ a_j·(1+i)^−j
double UnequalSeriesPresent(const std::vector<double>& amounts, double ratePercent) {
    double sum = 0.0;
    for (std::size_t j = 1; j <= amounts.size(); ++j)
        sum += amounts[j - 1] * std::pow(Growth(ratePercent), -static_cast<double>(j));
    return sum;
}

// Σ a_j·(1+i)^(n−j+1)
double UnequalSeriesFuture(const std::vector<double>& amounts, double ratePercent) {
    const auto n = static_cast<double>(amounts.size());
    double sum = 0.0;
    for (std::size_t j = 1; j <= amounts.size(); ++j)
        sum += amounts[j - 1] * std::pow(Growth(ratePercent), n - static_cast<double>(j) + 1.0);
    return sum;
}

// A·[(1+i)^n − 1] / i and A·[1 − (1+i)^−n] / i at a real number of periods n.
double PeriodsFuture(double amount, double ratePercent, double n) {
    const double i = ratePercent / 100.0;
    return amount * (std::pow(Growth(ratePercent), n) - 1.0) / i;
}

double PeriodsPresent(double amount, double ratePercent, double n) {
    const double i = ratePercent / 100.0;
    return amount * (1.0 - std::pow(Growth(ratePercent), -n)) / i;
}

// The presses' inputs as the equations read them: the periods field's 3.5 rounds to 4 and
// 2.5 to 2 (halves to even); the unequal prompts' empty, wordless and cancelled answers
// read as 0.
const std::vector<double> kUnequalFutureAmounts = {100, 200, 300};
const std::vector<double> kUnequalPresentAmounts = {100, 0, 200, 0, 0, 300};

// The step searches: the rates of a series and the periods of an equal series.
const SearchRow kSearchRows[] = {
    {"EqualSeriesRateFromFuture",
     {[](double x) { return EqualSeriesFuture(100, 4, x); }, 500, 500}},
    {"EqualSeriesRateFromPresent",
     {[](double x) { return EqualSeriesPresent(100, 2, x); }, 150, 150}},
    {"EqualSeriesRateFromPresentLongSeries",
     {[](double x) { return EqualSeriesPresent(600, 360, x); }, 80000, 80000}},
    {"UnequalSeriesRateFromFuture",
     {[](double x) { return UnequalSeriesFuture(kUnequalFutureAmounts, x); }, 700, 700}},
    {"UnequalSeriesRateFromPresentZeroAnswers",
     {[](double x) { return UnequalSeriesPresent(kUnequalPresentAmounts, x); }, 500, 500}},
    // The search's sums are of payments of 1: they meet FV / A and PV / A.
    {"SeriesPeriodsFromFuture", {[](double n) { return PeriodsFuture(100, 10, n); }, 1000, 10}},
    {"SeriesPeriodsFromPresent", {[](double n) { return PeriodsPresent(100, 10, n); }, 500, 5}},
};

// ---- reading the real window ----

// The visible working window, if one is open.
QWidget* OpenWorkingWindow() {
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        if (topLevel->objectName() == working_window::kWindow && topLevel->isVisible())
            return topLevel;
    return nullptr;
}

// The working window's text once the exact solutions have arrived.
QString WorkingTextOf(QWidget* working) {
    auto* window = qobject_cast<WorkingWindow*>(working);
    EXPECT_NE(window, nullptr);
    if (!window)
        return {};
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_TRUE(WaitForExactSolutions(top));
    return window->text();
}

// The caption of the frame that holds a control, as the user reads it.
QString CaptionAround(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            return frame->title();
    return QString();
}

// The group's "计算过程…" action: it belongs to the group that holds the result field.
QAction* ShowWorkingOf(QLineEdit* resultField) {
    return resultField->parentWidget()->findChild<QAction*>(working_window::kShowAction,
                                                            Qt::FindDirectChildrenOnly);
}

// Triggers the group's action and gives back the working window it opened.
QWidget* ShowWorking(QLineEdit* resultField) {
    QAction* action = ShowWorkingOf(resultField);
    EXPECT_NE(action, nullptr) << resultField->objectName().toStdString();
    if (!action)
        return nullptr;
    EXPECT_EQ(action->text(), kShowWorkingText);
    action->trigger();
    return OpenWorkingWindow();
}

QStringList LinesStartingWith(const QString& text, const QString& start) {
    QStringList found;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            found << line;
    return found;
}

QStringList LinesContaining(const QString& text, const QString& part) {
    QStringList found;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(part))
            found << line;
    return found;
}

// A row of the steps table: "  <step>  <sum>  ← <mark>".
struct StepLine {
    double step = 0.0;
    double sum = 0.0;
};

std::optional<StepLine> ParseStepLine(const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return std::nullopt;
    bool stepOk = false, sumOk = false;
    StepLine parsed{words[0].toDouble(&stepOk), words[1].toDouble(&sumOk)};
    if (!stepOk || !sumOk)
        return std::nullopt;
    return parsed;
}

// The step and the sum of the last row of the steps table, or nothing without a table.
QStringList LastStepOfTable(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype table = lines.indexOf(QStringLiteral("逐步搜索："));
    if (table < 0)
        return {};
    QStringList last;
    // The header, then one indented row per step.
    for (qsizetype i = table + 2; i < lines.size() && lines[i].startsWith(QStringLiteral("  "));
         ++i)
        last = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, 2);
    return last.size() == 2 ? last : QStringList();
}

// The number on the line "精确解：i = 0.686… %/期…".
std::optional<double> ParseExact(const QString& line) {
    static const QRegularExpression number(QStringLiteral("^精确解：\\S+ = ([-−+0-9.eE]+)"));
    const QRegularExpressionMatch match = number.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value =
        match.captured(1).replace(QStringLiteral("−"), QStringLiteral("-")).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// What the working window must leave alone in the main window.
struct MainWindowState {
    QStringList fields;  // "name=text" of every field
    QStringList options; // the checked option buttons
    QStringList enabled; // the enabled buttons
    QWidget* focus = nullptr;
    QWidget* activeWindow = nullptr;
    QWidget* modal = nullptr;

    bool operator==(const MainWindowState&) const = default;
};

MainWindowState StateOf(QWidget& window) {
    MainWindowState state;
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        state.fields << field->objectName() + QLatin1Char('=') + field->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isChecked())
            state.options << button->objectName();
        if (button->isEnabled())
            state.enabled << button->objectName();
    }
    state.focus = window.focusWidget();
    state.activeWindow = QApplication::activeWindow();
    state.modal = QApplication::activeModalWidget();
    return state;
}

void PrintTo(const MainWindowState& state, std::ostream* out) {
    *out << "fields {" << state.fields.join(QStringLiteral(", ")).toStdString() << "} options {"
         << state.options.join(QStringLiteral(", ")).toStdString() << "} focus "
         << (state.focus ? state.focus->objectName().toStdString() : std::string("none"));
}

class WorkingOfPress : public ::testing::TestWithParam<PressRow> {};

// The window titled after the group shows the press: its result as the field shows it.
// Opening it leaves every field, option, button and the focus of the main window alone.
TEST_P(WorkingOfPress, ShowsTheResultAndChangesNothingInTheMainWindow) {
    const PressRow& row = GetParam();
    WindowDriver ui;
    ASSERT_EQ(MakePress(ui, row).messages, QStringList());
    // Settled: the exact solution in, and the events of the boxes the press closed handled.
    ASSERT_TRUE(ui.waitForExactSolutions());
    QLineEdit* resultField = ui.field(QString::fromLatin1(row.resultField));
    ASSERT_NE(resultField, nullptr);
    const QString displayed = resultField->text();
    ASSERT_FALSE(displayed.trimmed().isEmpty());

    resultField->setFocus(); // where a user who reads the result has it
    const MainWindowState before = StateOf(ui.window());
    ASSERT_EQ(before.focus, resultField);
    QWidget* working = ShowWorking(resultField);
    ASSERT_NE(working, nullptr);

    EXPECT_EQ(working->windowTitle(), kWorkingTitlePrefix + CaptionAround(resultField));
    EXPECT_FALSE(CaptionAround(resultField).isEmpty());
    const QString text = WorkingTextOf(working);
    const QStringList results = LinesStartingWith(text, QStringLiteral("结果："));
    ASSERT_EQ(results.size(), 1) << text.toStdString();
    // "结果：<name> = <the number shown> <unit>", and the field's own text beside it where
    // the window writes it otherwise (" .5", "0 .3855433").
    static const QRegularExpression number(QStringLiteral(" = ([−0-9.]+)( |（|$)"));
    const QRegularExpressionMatch match = number.match(results[0]);
    ASSERT_TRUE(match.hasMatch()) << results[0].toStdString();
    QString shownText = displayed;
    shownText.remove(QLatin1Char(' '));
    if (shownText.startsWith(QLatin1String("0.")))
        shownText.remove(0, 1); // the "0" the present-value factors put before their text
    EXPECT_EQ(match.captured(1).replace(QStringLiteral("−"), QStringLiteral("-")).toDouble(),
              shownText.toDouble())
        << results[0].toStdString() << " against " << displayed.toStdString();
    if (match.captured(1) != displayed.trimmed()) {
        EXPECT_TRUE(results[0].contains(QStringLiteral("窗口显示为“") + displayed.trimmed()))
            << results[0].toStdString();
    }
    EXPECT_TRUE(LinesStartingWith(text, QStringLiteral("原因：")).isEmpty()) << text.toStdString();
    EXPECT_NE(working->findChild<QChartView*>(working_window::kChart), nullptr);
    auto* copy = working->findChild<QPushButton*>(working_window::kCopy);
    auto* save = working->findChild<QPushButton*>(working_window::kSaveChart);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(copy->text(), kCopyCaption);
    EXPECT_EQ(save->text(), kSaveChartCaption);

    EXPECT_EQ(StateOf(ui.window()), before);
    EXPECT_EQ(resultField->text(), displayed);
}

INSTANTIATE_TEST_SUITE_P(EveryComputeButton, WorkingOfPress,
                         ::testing::ValuesIn(PressesWithAResult()),
                         [](const ::testing::TestParamInfo<PressRow>& info) {
                             return std::string(info.param.name);
                         });

class WorkingOfSearch : public ::testing::TestWithParam<SearchRow> {};

// A search writes the two steps around the target and the exact root of its equation.
TEST_P(WorkingOfSearch, ShowsItsBracketAndAnExactSolution) {
    const PressRow& row = PressNamed(GetParam().press);
    const Equation& equation = GetParam().equation;
    WindowDriver ui;
    MakePress(ui, row);
    QLineEdit* resultField = ui.field(QString::fromLatin1(row.resultField));
    ASSERT_NE(resultField, nullptr);
    bool readable = false;
    const double displayed = resultField->text().trimmed().toDouble(&readable);
    ASSERT_TRUE(readable) << resultField->text().toStdString();
    QWidget* working = ShowWorking(resultField);
    ASSERT_NE(working, nullptr);
    const QString text = WorkingTextOf(working);
    SCOPED_TRACE(text.toStdString());

    // The step that met the target and the one before it, one step apart, their sums on
    // either side of the target, and the displayed reading between them.
    const QStringList beforeLines = LinesContaining(text, QStringLiteral("← 前一步"));
    const QStringList atLines = LinesContaining(text, QStringLiteral("← 达到目标"));
    ASSERT_EQ(beforeLines.size(), 1);
    ASSERT_EQ(atLines.size(), 1);
    const std::optional<StepLine> before = ParseStepLine(beforeLines[0]);
    const std::optional<StepLine> at = ParseStepLine(atLines[0]);
    ASSERT_TRUE(before && at);
    EXPECT_EQ(at->step - before->step, 1.0);
    EXPECT_LE((before->sum - equation.stepTarget) * (at->sum - equation.stepTarget), 0.0);
    EXPECT_GE(displayed, before->step);
    EXPECT_LE(displayed, at->step);

    // The exact solution satisfies the equation, evaluated here, to 1e-9 relative.
    const QStringList exactLines = LinesStartingWith(text, QStringLiteral("精确解"));
    ASSERT_EQ(exactLines.size(), 1);
    const std::optional<double> exact = ParseExact(exactLines[0]);
    ASSERT_TRUE(exact) << exactLines[0].toStdString();
    EXPECT_NEAR(equation.side(*exact), equation.target, 1e-9 * std::fabs(equation.target))
        << "at " << *exact << ": " << exactLines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(EverySearchButton, WorkingOfSearch, ::testing::ValuesIn(kSearchRows),
                         [](const ::testing::TestParamInfo<SearchRow>& info) {
                             return std::string(info.param.press);
                         });

// ---- presses that end in a message ----

// A press that ends in a message, by its name in the catalogue, and its group's reset.
struct MessageRow {
    const char* press;
    const char* resetButton;
};

void PrintTo(const MessageRow& row, std::ostream* out) {
    *out << row.press;
}

const MessageRow kMessageRows[] = {
    {"EqualSeriesRateFromPresentUnmet", equal_series_rate::kReset},
    {"SeriesPeriodsFromPresentUnmet", series_periods::kReset},
    {"UnequalSeriesRateFromFutureOverflows", unequal_series_rate::kReset},
    {"SingleSumPresentVanishes", single_sum_factors::kReset},
    {"SingleSumRateValueBeyondSingle", single_sum_rate::kReset},
};

class WorkingOfMessage : public ::testing::TestWithParam<MessageRow> {};

// The working says why there is no result; the group's reset empties it again.
TEST_P(WorkingOfMessage, ShowsTheReasonUntilTheGroupIsReset) {
    const PressRow& row = PressNamed(GetParam().press);
    ASSERT_TRUE(row.reason);
    WindowDriver ui;
    ASSERT_EQ(MakePress(ui, row).messages, QStringList{MessageFor(*row.reason)});
    QLineEdit* resultField = ui.field(QString::fromLatin1(row.resultField));
    ASSERT_NE(resultField, nullptr);
    ASSERT_EQ(resultField->text(), QString());

    QWidget* working = ShowWorking(resultField);
    ASSERT_NE(working, nullptr);
    const QString title = kWorkingTitlePrefix + CaptionAround(resultField);
    EXPECT_EQ(working->windowTitle(), title);
    const QString text = WorkingTextOf(working);
    const QStringList reasons = LinesStartingWith(text, QStringLiteral("原因："));
    ASSERT_EQ(reasons.size(), 1) << text.toStdString();
    EXPECT_GT(reasons[0].size(), QStringLiteral("原因：").size());
    EXPECT_TRUE(LinesStartingWith(text, QStringLiteral("结果：")).isEmpty()) << text.toStdString();
    // A search that found nothing says where it stopped: the last step it tried and the
    // sum there, as its table shows them.
    if (const QStringList last = LastStepOfTable(text); !last.isEmpty()) {
        EXPECT_TRUE(reasons[0].contains(last[0] + QLatin1Char(' ')) && reasons[0].contains(last[1]))
            << reasons[0].toStdString() << " names no " << last.join(' ').toStdString();
    }

    ui.press(GetParam().resetButton);
    EXPECT_EQ(OpenWorkingWindow(), working);
    EXPECT_EQ(WorkingTextOf(working), kNotComputedText);
    EXPECT_EQ(working->windowTitle(), title);
}

INSTANTIATE_TEST_SUITE_P(PressesWithAMessage, WorkingOfMessage, ::testing::ValuesIn(kMessageRows),
                         [](const ::testing::TestParamInfo<MessageRow>& info) {
                             return std::string(info.param.press);
                         });

// A press that computed nothing still says why: which value could not be read, or that
// the sign check sent the group back to empty fields.
TEST(WorkingOfUncomputedPress, NamesTheValueOutOfRangeAndTheFailedSignCheck) {
    WindowDriver ui;
    ui.showPageOf(single_sum_rate::kCompute);
    ui.fill({{single_sum_rate::kFutureValue, QStringLiteral("200")},
             {single_sum_rate::kPresentValue, QStringLiteral("1E+39")},
             {single_sum_rate::kPeriods, QStringLiteral("10")}});
    ui.press(single_sum_rate::kCompute);
    QWidget* working = ShowWorking(ui.field(single_sum_rate::kRate));
    ASSERT_NE(working, nullptr);
    const QStringList outOfRange =
        LinesStartingWith(WorkingTextOf(working), QStringLiteral("原因："));
    ASSERT_EQ(outOfRange.size(), 1);
    EXPECT_TRUE(outOfRange[0].contains(MessageFor(calc::Reason::InputOutOfRange)));
    EXPECT_TRUE(outOfRange[0].contains(QStringLiteral("「现值」"))) << outOfRange[0].toStdString();
    EXPECT_FALSE(outOfRange[0].contains(QStringLiteral("「终 值」")));

    ui.fill({{single_sum_rate::kPresentValue, QStringLiteral("-100")}});
    EXPECT_EQ(ui.press(single_sum_rate::kCompute).messages, QStringList{kRetryMessage});
    const QStringList retry = LinesStartingWith(WorkingTextOf(working), QStringLiteral("原因："));
    ASSERT_EQ(retry.size(), 1);
    EXPECT_TRUE(retry[0].contains(kRetryMessage)) << retry[0].toStdString();
}

// ---- the exact solutions of the question as the user typed it ----

struct ExactRow {
    PressRow press;
    QStringList exactLines; // how each "精确解" line begins, in order
    QString also;           // a fragment of another line of the working, or empty
};

void PrintTo(const ExactRow& row, std::ostream* out) {
    *out << row.press.name;
}

std::vector<ExactRow> ExactRows() {
    using calc::Reason;
    const char* equal = series_rate::kEqual;
    const char* unequal = series_rate::kUnequal;
    namespace eq = equal_series_rate;
    namespace un = unequal_series_rate;
    namespace sp = series_periods;
    return {
        {{"UnequalAmountsWithTwoRates",
          unequal,
          {{un::kPresentValue, "100"}},
          un::kFromPresentValue,
          un::kRate,
          " 10",
          std::nullopt,
          1,
          {"224", "-125.4"}},
         {QStringLiteral("精确解：i = 10 %/期"), QStringLiteral("精确解：i = 14 %/期")},
         QStringLiteral("共 2 个实数解")},
        {{"DigitsSingleCannotHold",
          equal,
          {{eq::kAmount, "100"}, {eq::kPeriods, "12"}, {eq::kPresentValue, "1199.99"}},
          eq::kFromPresentValue,
          eq::kRate,
          QString(),
          std::nullopt},
         {QStringLiteral("精确解：i = 0.000128205895250 %/期")},
         QStringLiteral("100 × (P/A, i, 12) = 1199.99")},
        {{"BeyondTheCounter",
          equal,
          {{eq::kAmount, "600"}, {eq::kPeriods, "32767"}, {eq::kPresentValue, "60000"}},
          eq::kFromPresentValue,
          eq::kRate,
          QString(),
          Reason::InputOutOfRange},
         {QStringLiteral("精确解：i = 1.00000000000 %/期")},
         QString()},
        {{"NoPaymentsAtAll",
          equal,
          {{eq::kAmount, "-100"}, {eq::kPeriods, "-3"}, {eq::kPresentValue, "50"}},
          eq::kFromPresentValue,
          eq::kRate,
          QString(),
          Reason::NoResultInRange},
         {QStringLiteral("精确解：无实数解")},
         QStringLiteral("空和")},
        {{"PeriodsWhereTheSumsStall",
          nullptr,
          {{sp::kRate, "0.5"}, {sp::kAmount, "1000"}, {sp::kPresentValue, "199996"}},
          sp::kFromPresentValue,
          sp::kPeriods,
          QString(),
          std::nullopt},
         {QStringLiteral("精确解：n = 2169.36104902 期")},
         QStringLiteral("步处")},
    };
}

class ExactLines : public ::testing::TestWithParam<ExactRow> {};

// Every real solution on a line of its own that begins "精确解", with "i = " or "n = "
// first, in increasing order; a press that ends in a message still has them.
TEST_P(ExactLines, SolveTheQuestionAsTyped) {
    const ExactRow& row = GetParam();
    WindowDriver ui;
    const Boxes boxes = MakePress(ui, row.press);
    EXPECT_EQ(boxes.messages.size(), row.press.reason ? 1 : 0);
    QWidget* working = ShowWorking(ui.field(QString::fromLatin1(row.press.resultField)));
    ASSERT_NE(working, nullptr);
    const QString text = WorkingTextOf(working);
    SCOPED_TRACE(text.toStdString());
    const QStringList lines = LinesStartingWith(text, QStringLiteral("精确解"));
    ASSERT_EQ(lines.size(), row.exactLines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i] == row.exactLines[i] ||
                    lines[i].startsWith(row.exactLines[i] + QStringLiteral("，")) ||
                    lines[i].startsWith(row.exactLines[i] + QStringLiteral("（")))
            << lines[i].toStdString();
    }
    if (!row.also.isEmpty()) {
        EXPECT_FALSE(LinesContaining(text, row.also).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(TypedPresses, ExactLines, ::testing::ValuesIn(ExactRows()),
                         [](const ::testing::TestParamInfo<ExactRow>& info) {
                             return std::string(info.param.press.name);
                         });

} // namespace
