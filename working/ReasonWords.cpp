/*
 * Writes the sentence that says why a working has no result. WhyText switches on the code in the
 * working's why and fills in the numbers recorded with it, in a fixed order for each code. Where a
 * code carries no detail, ReasonWhy adds an explanation to the message the window showed, so the
 * working and the message box agree. For a search that ran out of steps, Exhausted names the first
 * and last steps, the stop test, the target and the last value reached, each step written with its
 * unknown's name and unit.
 */
#include "working/ReasonWords.h"

#include "common/Messages.h"
#include "common/NumberText.h"
#include "working/ComputationWords.h"

namespace {

using calc::WhyNoResult;

// The window's message and what lies behind it, where nothing more specific is known.
QString ReasonWhy(calc::Reason reason) {
    // The sentence starts from the same text the message box shows, and a suffix is added only for
    // the three known reasons.
    const QString message = ReasonText(reason);
    switch (reason) {
    case calc::Reason::InputOutOfRange:
        return message + QStringLiteral("：公式对这些数没有实数值，或某个值超出单精度范围。");
    case calc::Reason::ResultOutOfRange:
        return message +
               QStringLiteral("：绝对值大于约 3.4E+38 或小于约 1.2E-38，单精度无法表示。");
    case calc::Reason::NoResultInRange:
        return message + QStringLiteral("。");
    }
    return message;
}

// "利率 i = 5 %/期": a step of the working's search.
QString StepText(const calc::Working& w, double step) {
    // A SeriesPeriods search steps through periods and every other search steps through rates; the
    // step's name and unit follow from that role.
    const calc::Role role = w.computation == calc::Computation::SeriesPeriods
                                ? calc::Role::SearchPeriods
                                : calc::Role::SearchRate;
    return NameOf({role}, w) + QStringLiteral(" = ") + WrittenComputed(step) + QLatin1Char(' ') +
           UnitOf(role, w);
}

QString Exhausted(const calc::Working& w, double lastValue) {
    // Without a search there are no steps to describe, so the general reason is given instead.
    if (!w.search)
        return ReasonWhy(w.reason);
    const calc::Scan& scan = w.search->scan;
    // The AtLeast test reads "不小于" and the other reads "不大于". The target and the last value are
    // printed as held in single precision.
    return QStringLiteral("从 %1 逐步试到 %2，没有一步的值%3目标 %4；最后一步 %2 的值为 %5。")
        .arg(StepText(w, scan.firstStep), StepText(w, calc::kLastStep),
             scan.test == calc::StopTest::AtLeast ? QStringLiteral("不小于")
                                                  : QStringLiteral("不大于"),
             WrittenHeld(scan.target), WrittenHeld(static_cast<float>(lastValue)));
}

} // namespace

QString WhyText(const calc::Working& w) {
    // A working with a result has no why, so it gets an empty string.
    if (!w.why)
        return {};
    const std::vector<double>& n = w.why->numbers;
    // number(k) gives 0.0 for an index past the numbers recorded, so a code whose numbers are
    // short never reads beyond the vector.
    const auto number = [&n](std::size_t k) { return k < n.size() ? n[k] : 0.0; };
    switch (w.why->code) {
    case WhyNoResult::InputOutOfRange:
    case WhyNoResult::NoResultInRange:
        return ReasonWhy(w.reason);
    case WhyNoResult::ResultOutOfRange:
        // When the overflowing value was recorded, it is named ahead of the general reason;
        // otherwise the reason stands alone.
        return n.empty() ? ReasonWhy(w.reason)
                         : QStringLiteral("结果 %1 ").arg(WrittenComputed(number(0))) +
                               ReasonWhy(w.reason);
    case WhyNoResult::ZeroRateDivides:
        return QStringLiteral("利率 i = 0 作除数：公式成为 0 / 0，没有值。");
    case WhyNoResult::PowerHasNoValue:
        return QStringLiteral("底数 1 + i = %1 的 %2 次幂没有实数值（负底数只能取整数次幂，0 "
                              "不能取负数次幂）。")
            .arg(WrittenComputed(number(0)), WrittenComputed(number(1)));
    case WhyNoResult::PerpetuityAtZero:
        return QStringLiteral("利率 i = 0 作除数，没有值。");
    case WhyNoResult::DeferredParts:
        return QStringLiteral("年金部分 [1 − (1 + i)^−n] / i 或折现部分 (1 + i)^−m "
                              "超出双精度范围或小到为 0，乘积无法用单精度表示。");
    case WhyNoResult::SimpleGrowthZero:
        return QStringLiteral("1 + i × n = 0，不能作除数。");
    case WhyNoResult::FactorTooSmall:
        return QStringLiteral("(1 + i)^(%1) 小于单精度能表示的最小正数。")
            .arg(WrittenComputed(number(0)));
    case WhyNoResult::ExponentialZero:
        return QStringLiteral("e^%1 小到双精度也只能表示为 0。").arg(WrittenComputed(number(0)));
    case WhyNoResult::PeriodsPerYearZero:
        // Only NominalRate divides 1 by m; the other computations that reach this code divide j by
        // m.
        return w.computation == calc::Computation::NominalRate
                   ? QStringLiteral("每年复息次数 m = 0，1 / m 没有值。")
                   : QStringLiteral("每年复息次数 m = 0，j / m 没有值。");
    case WhyNoResult::PeriodicBasePower:
        return QStringLiteral("底数 1 + j / m = %1 的 %2 次幂没有实数值。")
            .arg(WrittenComputed(number(0)), WrittenComputed(number(1)));
    case WhyNoResult::GrowthNotPositive:
        return QStringLiteral("1 + i = %1 不是正数，没有对数。").arg(WrittenComputed(number(0)));
    case WhyNoResult::PresentValueZero:
        return QStringLiteral("现值 PV = 0，FV / PV 没有值。");
    case WhyNoResult::PeriodsZero:
        return QStringLiteral("期数 n = 0，1 / n 没有值。");
    case WhyNoResult::QuotientPower:
        return QStringLiteral("FV / PV = %1 的 1/n = %2 次幂没有实数值。")
            .arg(WrittenComputed(number(0)), WrittenComputed(number(1)));
    // Present and future values are cast to float and printed as held, while the powers and bases
    // elsewhere are printed as computed in double.
    case WhyNoResult::PresentValueNotPositive:
        return QStringLiteral("现值 PV = %1 不是正数，没有对数。")
            .arg(WrittenHeld(static_cast<float>(number(0))));
    case WhyNoResult::FutureValueNotPositive:
        return QStringLiteral("终值 FV = %1 不是正数，没有对数。")
            .arg(WrittenHeld(static_cast<float>(number(0))));
    case WhyNoResult::BaseNotPositive:
        return QStringLiteral("1 + i = %1 不是正数，没有对数。").arg(WrittenComputed(number(0)));
    case WhyNoResult::LogOfGrowthZero:
        return QStringLiteral("利率太小，1 + i 在双精度下等于 1，ln(1 + i) = 0 不能作除数。");
    case WhyNoResult::AmountZero:
        return QStringLiteral("每期的金额 A = 0，不能作除数。");
    case WhyNoResult::TargetOrRateBeyondSingle:
        return QStringLiteral("%1 或利率 i 超出单精度能表示的范围（约 3.4E+38）。")
            .arg(NameOf({calc::Role::TargetQuotient}, w));
    case WhyNoResult::DiscountAtMinus100:
        return QStringLiteral("利率 i = −100 %：1 + i = 0，0 的负数次幂没有值。");
    case WhyNoResult::NegativeTarget:
        return QStringLiteral("%1 = %2 是负数：各期之和从 0 开始，搜索找不到达到它的期数。")
            .arg(NameOf({calc::Role::TargetQuotient}, w), WrittenComputed(number(0)));
    case WhyNoResult::BeyondTheCounter:
        return QStringLiteral("期数 n = 32767 超出 16 位计数器能逐期累加的范围。");
    case WhyNoResult::NoPositiveAmount:
        return QStringLiteral("各期金额都不大于 0：任何利率下系列的值都不会是正数，达不到目标。");
    case WhyNoResult::SearchExhausted:
        // For this code, number(0) is the value of the last step tried.
        return Exhausted(w, number(0));
    case WhyNoResult::SearchOverflow:
        // For this code, number(0) is the step where the float sum overflowed and number(1) is
        // that sum.
        return QStringLiteral("在 %1 处，单精度的累加和为 %2，超出单精度能表示的范围（约 "
                              "3.4E+38），搜索无法继续。")
            .arg(StepText(w, number(0)), WrittenHeld(static_cast<float>(number(1))));
    case WhyNoResult::SearchFlat:
        return QStringLiteral(
                   "在 %1 处达到目标，但这一步与前一步的值相同（都为 %2），两点连线是水平"
                   "线，无法插值。")
            .arg(StepText(w, number(0)), WrittenHeld(static_cast<float>(number(1))));
    case WhyNoResult::ReadingOutOfRange:
        return QStringLiteral("插值结果 %1 ").arg(WrittenComputed(number(0))) + ReasonWhy(w.reason);
    }
    // A code not listed in the switch gives no sentence.
    return {};
}
