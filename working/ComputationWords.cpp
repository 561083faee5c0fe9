/*
 * Turns a working into the Chinese words its page shows. Titles, formulas and answer names come
 * from the computation's description row through DescriptionOf and QuestionOf, while each number's
 * name and unit is chosen by a switch over its calc::Role. Result names and substituted formulas
 * fill the row's patterns with the working's inputs in the Working style. Axis titles and the
 * screen-reader line of the chart are built from those names and units. Nothing is stored: each
 * function reads the working afresh.
 */
#include "working/ComputationWords.h"

#include "common/NumberText.h"
#include "working/ComputationDescription.h"

#include <optional>

namespace {

using calc::Computation;
using calc::Role;

// Whether the series is measured by its present value; any other target takes the future value's
// words.
bool Present(const calc::Working& w) {
    return w.target == calc::SeriesTarget::PresentValue;
}

// The input of that role as the working writes it: as typed where known.
std::optional<calc::Quantity> Input(const calc::Working& w, Role role) {
    // Returns the first input holding that role, so a working holding a role twice is read by its
    // first.
    for (const calc::Quantity& q : w.inputs)
        if (q.role == role)
            return q;
    return std::nullopt;
}

QString InputText(const calc::Working& w, Role role) {
    const std::optional<calc::Quantity> q = Input(w, role);
    // An input the working does not hold is written "?", as the Working number style writes it.
    if (!q)
        return QStringLiteral("?");
    // The typed decimal keeps the digits as entered; only an input without a typed form falls back
    // to its held value.
    return q->typed ? WrittenDecimal(*q->typed) : WrittenHeld(q->value);
}

QString PowerName(double exponent) {
    // A negative exponent is bracketed so its minus is not read as a subtraction: −10 gives "(1 +
    // i)^(−10)", 10 gives "(1 + i)^10".
    return exponent < 0.0 ? QStringLiteral("(1 + i)^(%1)").arg(WrittenComputed(exponent))
                          : QStringLiteral("(1 + i)^%1").arg(WrittenComputed(exponent));
}

QString ValueName(const calc::Working& w) {
    return Present(w) ? QStringLiteral("现值 PV") : QStringLiteral("终值 FV");
}

} // namespace

// Title and formula go through QuestionOf, so a series measured by its future value gets that
// question's words.
QString TitleOf(const calc::Working& working) {
    return QString::fromUtf8(QuestionOf(working).title);
}

QString FormulaOf(const calc::Working& working) {
    return QString::fromUtf8(QuestionOf(working).formula);
}

QString AnswerName(const calc::Working& working) {
    // The answer's name, unit and letter depend on the computation alone, the same for either
    // target.
    return QString::fromUtf8(DescriptionOf(working.computation).answer);
}

QString AnswerUnit(const calc::Working& working) {
    return QString::fromUtf8(DescriptionOf(working.computation).answerUnit);
}

QString AnswerSymbol(const calc::Working& working) {
    return QString::fromUtf8(DescriptionOf(working.computation).answerSymbol);
}

QString NameOf(const calc::Quantity& q, const calc::Working& w) {
    switch (q.role) {
    case Role::Rate:
        return QStringLiteral("利率 i");
    case Role::ContinuousRate:
        return QStringLiteral("利率 r（按输入值使用）");
    case Role::Periods:
        return QStringLiteral("期数 n");
    case Role::DeferredPeriods:
        return QStringLiteral("递延期数 m");
    case Role::NominalRate:
        return QStringLiteral("名义利率 j");
    case Role::EffectiveRate:
        return QStringLiteral("有效年利率 i");
    case Role::PeriodsPerYear:
        return QStringLiteral("每年复息次数 m");
    case Role::PresentValue:
        return QStringLiteral("现值 PV");
    case Role::FutureValue:
        return QStringLiteral("终值 FV");
    case Role::Amount:
        return QStringLiteral("每期的金额 A");
    case Role::AmountAt:
        // The index goes both into the words and, through Subscript, after the letter: index 3
        // gives "第3期的金额 a₃".
        return QStringLiteral("第%1期的金额 a").arg(q.index) + Subscript(q.index);
    case Role::RateFraction:
    case Role::SingleRateFraction:
        // Both fraction roles are named by the rate as the press wrote it, in percent: a typed 8
        // gives "i = 8 %".
        return QStringLiteral("i = ") + InputText(w, Role::Rate) + QStringLiteral(" %");
    case Role::OnePlusRate:
        return QStringLiteral("1 + i");
    case Role::PowerOfOnePlusRate:
        return PowerName(q.exponent);
    case Role::SimpleGrowth:
        return QStringLiteral("1 + i × n");
    case Role::RateTimesPeriods:
        // The continuous present-value factor names the product with its minus; every other
        // computation reads "r × n".
        return w.computation == Computation::ContinuousPresentFactor ? QStringLiteral("−r × n")
                                                                     : QStringLiteral("r × n");
    case Role::PeriodicBase:
        return QStringLiteral("1 + j / m");
    case Role::AnnualGrowth:
        return QStringLiteral("(1 + j / m)^m");
    case Role::PeriodicGrowth:
        return QStringLiteral("(1 + i)^(1/m)");
    case Role::ValueQuotient:
        return QStringLiteral("FV / PV");
    case Role::OneOverPeriods:
        return QStringLiteral("1 / n");
    case Role::QuotientRoot:
        return QStringLiteral("(FV / PV)^(1/n)");
    case Role::GrowthOfRate:
        return QStringLiteral("1 + i");
    case Role::LnPresentValue:
        return QStringLiteral("ln PV");
    case Role::LnGrowth:
        return QStringLiteral("ln(1 + i)");
    case Role::LnFutureValue:
        return QStringLiteral("ln FV");
    case Role::TargetQuotient:
        // The quotient divides the value the series is measured by, so its name follows the
        // working's target.
        return Present(w) ? QStringLiteral("PV / A") : QStringLiteral("FV / A");
    case Role::SearchedAmount:
        return QStringLiteral("按正值搜索：A");
    case Role::SearchedValue:
        return QStringLiteral("按正值搜索：") + ValueName(w);
    case Role::SearchRate:
        return QStringLiteral("利率 i");
    case Role::SearchPeriods:
        return QStringLiteral("期数 n");
    case Role::ValuePerAmount:
        return Present(w) ? QStringLiteral("PV / A") : QStringLiteral("FV / A");
    case Role::Answer:
        return AnswerName(w);
    case Role::Money:
        return QStringLiteral("金额");
    }
    // Reached only by a role outside the listed cases, which gets an empty name.
    return {};
}

QString UnitOf(Role role, const calc::Working& working) {
    switch (role) {
    case Role::Rate:
    case Role::NominalRate:
    case Role::SearchRate:
        return QStringLiteral("%/期");
    case Role::EffectiveRate:
        return QStringLiteral("%/年");
    case Role::Periods:
    case Role::DeferredPeriods:
    case Role::SearchPeriods:
        return QStringLiteral("期");
    case Role::PeriodsPerYear:
        return QStringLiteral("次");
    case Role::Answer:
        return AnswerUnit(working);
    // Amounts, values, factors and intermediate quantities have no unit, and AxisTitle then writes
    // no brackets.
    default:
        return {};
    }
}

QString AxisTitle(Role role, const calc::Working& working) {
    // A quantity is built from the role alone, since an axis names a role, not a particular input.
    const QString name = NameOf({role}, working);
    // A factor's curve is titled by the factor alone, as its formula writes it.
    const QString unit = role == Role::Answer ? QString() : UnitOf(role, working);
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
}

QString ChartDescription(const calc::Working& working) {
    const calc::ChartData& chart = working.chart;
    // The y axis comes first because the line reads as y changing with x: "曲线：现值 PV 随 利率 i (%/期)
    // 变化".
    QString text = QStringLiteral("曲线：%1 随 %2 变化")
                       .arg(AxisTitle(chart.yAxis, working), AxisTitle(chart.xAxis, working));
    if (chart.target)
        text += QStringLiteral("；水平线：目标 %1").arg(WrittenHeld(*chart.target));
    if (chart.reading)
        text += QStringLiteral("；点：结果在 %1 处").arg(WrittenComputed(chart.reading->x, 7));
    // Only the number of exact solutions is spoken, not their values.
    if (!chart.exact.empty())
        text += QStringLiteral("；星号：%1 个精确解").arg(chart.exact.size());
    return text + QStringLiteral("。");
}

QString ResultName(const calc::Working& w) {
    const char* pattern = DescriptionOf(w.computation).resultName;
    // A row without a resultName pattern falls back to the bare answer name; the Working style
    // always yields a text, so the optional is taken without a check.
    return pattern ? *FilledIn(pattern, w, NumberStyle::Working) : AnswerName(w);
}

QString SubstitutedFormula(const calc::Working& w) {
    // The searches' substituted pattern is empty, so they get an empty formula; the Working style
    // writes "?" for a missing input and never returns none.
    return *FilledIn(DescriptionOf(w.computation).substituted, w, NumberStyle::Working);
}
