/*
 * Words the exact solution behind a working's search: the equation written with the typed inputs,
 * each real root with its multiplicity and its distance from the shown result, a check per root,
 * why no root exists, how the count of roots is known, and where the root lies from the search's
 * steps. ExactWords is the entry; without an exact solution yet it gives only a pending line.
 * LeftSide writes each kind's left side and serves both the equation, with the letter as unknown,
 * and the checks, with each root put in. WhyNone, CountedNote and PlacementNotes each turn one
 * fact from calc into sentences.
 */
#include "working/ExactWords.h"

#include "common/NumberText.h"
#include "working/ComputationWords.h"

#include <cmath>

namespace {

using calc::ExactQuestion;
using calc::ExactRoot;
using calc::ExactSolution;
using calc::NoSolution;
using calc::SolutionPlacement;
using Kind = calc::ExactQuestion::Kind;

// The range a rate's roots are counted over, shared by the count line, the no-solution reason and
// the count note.
const QString kRateRange = QStringLiteral("i > −100 %/期");

// A typed number as the equation writes it.
QString Typed(const calc::Decimal& d) {
    return TypedText(d);
}

bool IsRate(const ExactQuestion& q) {
    // Every kind but the series' periods solves for a rate in percent per period; the periods kind
    // solves for n in periods.
    return q.kind != Kind::SeriesPeriods;
}

QString Symbol(const ExactQuestion& q) {
    return SolutionSymbol(q);
}

QString Unit(const ExactQuestion& q) {
    return SolutionUnit(q);
}

QString TargetName(const ExactQuestion& q) {
    return q.target == calc::SeriesTarget::PresentValue ? QStringLiteral("现值 PV")
                                                        : QStringLiteral("终值 FV");
}

bool Present(const ExactQuestion& q) {
    return q.target == calc::SeriesTarget::PresentValue;
}

// The periods' rate as the fraction its equation takes: 10 % is 0.1.
QString RateFraction(const ExactQuestion& q) {
    calc::Decimal i = q.ratePercent;
    // Lowering the decimal exponent by two divides the typed percent by 100 without rounding: 10
    // becomes 10 × 10^−2, written 0.1.
    i.exponent -= 2;
    return TypedText(calc::Decimal::Make(i.negative, i.digits, i.exponent));
}

// Σ aⱼ × (1 + i)^(…) written out, with `rate` for i: "224 × (1 + i)^−1 − 125.4 × (1 + i)^−2".
QString UnequalSum(const ExactQuestion& q, const QString& rate) {
    const auto n = static_cast<int>(q.amounts.size());
    QString sum;
    for (int j = 1; j <= n; ++j) {
        // Toward the present, amount j is discounted j periods; toward the future it grows n − j +
        // 1, so with n = 3 the first amount gets ^3 and the last ^1.
        const int exponent = Present(q) ? -j : n - j + 1;
        calc::Decimal a = q.amounts[static_cast<std::size_t>(j - 1)];
        // A negative zero is written unsigned; any other negative amount's sign becomes the
        // operator before it and the amount is written positive.
        const bool minus = a.negative && !a.isZero();
        a.negative = false;
        const QString power = WholeText(exponent);
        // The first term takes no "+" and an unspaced "−"; later terms take spaced operators, as
        // in "224 × … − 125.4 × …".
        sum += (minus ? (j > 1 ? QStringLiteral(" − ") : QStringLiteral("−"))
                      : (j > 1 ? QStringLiteral(" + ") : QString())) +
               Typed(a) + QStringLiteral(" × ") + OnePlus(rate) + QStringLiteral("^") + power;
    }
    return sum;
}

// The left side of the equation with `x` for the unknown (i in percent, or n).
QString LeftSide(const ExactQuestion& q, const QString& x) {
    switch (q.kind) {
    case Kind::EqualSeriesRate: {
        const QString n = WholeText(q.periods);
        return Typed(q.amounts.at(0)) +
               (Present(q) ? QStringLiteral(" × (P/A, %1, %2)").arg(x, n)
                           : QStringLiteral(" × (F/A, %1, %2) × %3").arg(x, n, OnePlus(x)));
    }
    case Kind::UnequalSeriesRate:
        return UnequalSum(q, x);
    case Kind::SeriesPeriods: {
        // Here the rate is known and n is the unknown, so the rate goes into the formula as a
        // fraction: 8 percent as 0.08.
        const QString i = RateFraction(q), base = OnePlus(i);
        return Typed(q.amounts.at(0)) + QStringLiteral(" × ") +
               (Present(q) ? QStringLiteral("[1 − %1^−%2] / %3").arg(base, x, i)
                           : QStringLiteral("[%1^%2 − 1] / %3").arg(base, x, i));
    }
    }
    // Reached only by a kind outside the three listed.
    return {};
}

QString WithUnit(const QString& number, const QString& unit) {
    return number + QLatin1Char(' ') + unit;
}

QString MultiplicityText(int multiplicity) {
    // A double root is where the curve touches the target; higher multiplicities are given by
    // their count, and a simple root adds nothing.
    if (multiplicity == 2)
        return QStringLiteral("（重根：曲线在此与目标相切）");
    if (multiplicity > 2)
        return QStringLiteral("（%1 重根）").arg(multiplicity);
    return {};
}

// The checks: the equation with each solution put in.
QStringList Checks(const ExactSolution& exact) {
    QStringList checks;
    const ExactQuestion& q = exact.question;
    for (const ExactRoot& root : exact.roots) {
        // A root without a computed left side gets no check line.
        if (!root.leftSide)
            continue;
        // A rate root is put in with its percent sign, as the rate equations read i in percent; n
        // goes in bare.
        const QString x = IsRate(q) ? RootText(root) + QStringLiteral(" %") : RootText(root);
        checks << LeftSide(q, x) + QStringLiteral(" = ") + Typed(*root.leftSide);
    }
    return checks;
}

QString ValueText(const calc::Decimal& d) {
    return Typed(d);
}

// Why the equation has no real solution, from the fact that shows it.
QString WhyNone(const ExactSolution& exact) {
    const ExactQuestion& q = exact.question;
    const QString value = ValueText(q.value);
    switch (exact.none) {
    case NoSolution::None:
        return {};
    case NoSolution::EmptySum:
        // With no positive number of periods the sum is empty and worth 0: a target of 0 is met by
        // every rate, any other target by none.
        return QStringLiteral("期数 n = %1 不是正数：n 期付款之和是空和，值为 0，").arg(q.periods) +
               (q.value.isZero() ? QStringLiteral("任何利率都使两边相等，方程没有确定的解。")
                                 : QStringLiteral("不等于 %1，方程没有解。").arg(value));
    case NoSolution::ZeroAmount:
        // A zero amount is worded by kind: the unequal series (amounts and target all zero), the
        // periods (left side 0 for every n), and otherwise the equal series' rate.
        if (q.kind == Kind::UnequalSeriesRate)
            return QStringLiteral("各期金额与目标都是 0：任何利率都使两边相等，方程没有确定的解。");
        if (q.kind == Kind::SeriesPeriods)
            return QStringLiteral("每期的金额 A 为 0：左边在任何期数下都是 0，") +
                   (q.value.isZero() ? QStringLiteral("任何 n 都使两边相等。")
                                     : QStringLiteral("不等于 %1。").arg(value));
        return QStringLiteral("每期的金额 A 为 0：系列在任何利率下的值都是 0，不等于 %1。")
            .arg(value);
    case NoSolution::SignsDiffer:
        return QStringLiteral("n 期金额之和在任何利率下都与 A 同号，而 %1 与 A 不同号（或为 0）："
                              "方程没有解。")
            .arg(value);
    case NoSolution::ZeroTarget:
        // A zero target gives no reason text here.
        return {};
    case NoSolution::NoPositiveAmount:
        return QStringLiteral("各期金额都不大于 0：任何利率下系列的值都不大于 0，不等于 %1。")
            .arg(value);
    case NoSolution::NeverMeets: {
        // exact.side says whether the series stays below or above the target over the whole range;
        // its value at i = 0, the plain sum of the amounts, is the witness, exact or approximate
        // as atZeroExact says.
        const QString side = exact.side < 0 ? QStringLiteral("小于") : QStringLiteral("大于");
        return QStringLiteral(
                   "按 Sturm 定理计数，方程在 %1 上的实根个数为 0，系列的值减去目标在这一"
                   "范围内不变号；i = 0 时系列的值是各期金额之和，%2 %3，%4目标 %5，所以"
                   "在 %1 上处处%4目标。")
            .arg(kRateRange, exact.atZeroExact ? QStringLiteral("为") : QStringLiteral("约为"),
                 SolutionText(exact.atZeroRate), side, value);
    }
    case NoSolution::NotPositive:
        // The closed form n = ±ln(argument) / ln(1 + i) needs a positive argument, here 1 − PV·i/A
        // from the present value or 1 + FV·i/A from the future value.
        return (Present(q) ? QStringLiteral("1 − PV·i/A = %1") : QStringLiteral("1 + FV·i/A = %1"))
                   .arg(Typed(exact.argument)) +
               QStringLiteral(" 不是正数，而 (1 + i) 的任何次幂都是正数：方程没有实数解。");
    case NoSolution::NoWholePower: {
        const QString base = Typed(exact.base), argument = Typed(exact.argument);
        const QString power =
            Present(q) ? QStringLiteral("(%1)^−n").arg(base) : QStringLiteral("(%1)^n").arg(base);
        const double m = exact.wholeCandidate;
        QString why =
            QStringLiteral("1 + i = %1 不是正数：(1 + i)ⁿ 只在 n 为整数时有实数值，").arg(base);
        // A zero base, or one whose digits are 1 at exponent 0, has only the two powers the text
        // lists, so no n reaches any other argument.
        if (exact.base.isZero() || (exact.base.digits == "1" && exact.base.exponent == 0))
            return why + QStringLiteral("而 %1 只能取 %2，不等于 %3：方程没有实数解。")
                             .arg(power,
                                  exact.base.isZero() ? QStringLiteral("0 或 1")
                                                      : QStringLiteral("1 或 −1"),
                                  argument);
        // No whole power of a nonzero base is 0.
        if (exact.argument.isZero())
            return why + QStringLiteral("而 %1 不会是 0：方程没有实数解。").arg(power);
        // m solves |1 + i|^m = |argument|; the equation's n is m, or −m from the present value.
        const double n = Present(q) ? -m : m;
        // A whole m means the absolute values meet at a whole n while the signs differ, as base −2
        // against −4 at n = 2; otherwise n is not whole and is given approximately.
        if (m == std::round(m))
            return why +
                   QStringLiteral("%1 与 %2 的绝对值在 n = %3 时相等，但符号不同：方程没有实数解。")
                       .arg(power, argument, WholeText(static_cast<long long>(n)));
        return why + QStringLiteral("%1 与 %2 的绝对值相等时 n 约为 %3，不是整数：方程没有实数解。")
                         .arg(power, argument, WrittenComputed(n, 6));
    }
    }
    return {};
}

QString ShortenedName(const ExactQuestion& q, const calc::ShortenedInput& s) {
    using Role = calc::ShortenedInput::Role;
    switch (s.role) {
    case Role::Amount:
        // The shortened input counts amounts from 0, so index 0 is written as the first period's
        // amount.
        return q.kind == Kind::UnequalSeriesRate ? QStringLiteral("第%1期的金额").arg(s.index + 1)
                                                 : QStringLiteral("每期的金额 A");
    case Role::Value:
        return TargetName(q);
    case Role::Rate:
        return QStringLiteral("利率");
    }
    return {};
}

QString StepText(const calc::Working& w, double step) {
    // A search step reads as the answer with its unit, as in "利率 i = 8 %/期".
    return AnswerName(w) + QStringLiteral(" = ") + WrittenComputed(step) + QLatin1Char(' ') +
           AnswerUnit(w);
}

QString Compared(const calc::Working& w, const calc::StepComparison& c) {
    // Sets the search's single-precision running sum at a step against the true value computed
    // there.
    return QStringLiteral("在 %1 处，搜索的单精度累加和为 %2，精确值约为 %3。")
        .arg(StepText(w, c.step), WrittenHeld(c.sum), WrittenComputed(c.trueValue));
}

// Where the solution the answer stands for lies from the search's steps, and why.
QStringList PlacementNotes(const calc::Working& w) {
    QStringList notes;
    // Placement is worded only when calc placed the answer and the exact solution is present.
    if (!w.placement || !w.exact)
        return notes;
    const SolutionPlacement& p = *w.placement;
    const ExactRoot& root = w.exact->roots.at(p.root);
    const QString solution =
        QStringLiteral("精确解 %1 = %2")
            .arg(Symbol(w.exact->question), WithUnit(RootText(root), Unit(w.exact->question)));
    // With several roots the result is said to stand for the nearest, and only when a result
    // exists.
    if (p.several && w.result)
        notes << QStringLiteral("结果对应离它最近的%1。").arg(solution);
    const QString low = WrittenComputed(p.low), high = WrittenComputed(p.high);
    using Where = SolutionPlacement::Where;
    switch (p.where) {
    case Where::InBracket:
        // A root between the two steps the reading interpolated between needs no further note.
        return notes;
    case Where::BelowBracket:
    case Where::AboveBracket: {
        QString note =
            QStringLiteral("%1 在搜索的两步（%2 与 %3）之%4 %5 步处：")
                .arg(solution, low, high,
                     p.where == Where::BelowBracket ? QStringLiteral("下") : QStringLiteral("上"),
                     StepsText(p.stepsAway));
        // An extrapolated reading is explained by the target lying outside the two steps' sums;
        // otherwise a comparison of sums is given where calc made one.
        if (p.extrapolated && w.interpolation)
            note += QStringLiteral("目标 %1 不在这两步的值 %2 与 %3 之间，读数是两步连线的外推。")
                        .arg(WrittenHeld(w.interpolation->target),
                             WrittenHeld(w.interpolation->before.sum),
                             WrittenHeld(w.interpolation->at.sum));
        else if (p.compared)
            note += Compared(w, *p.compared);
        notes << note;
        break;
    }
    case Where::AfterOverflow:
        // A search stopped by overflow names the step where it stopped; with stepsAway 0 no
        // further distance is added.
        notes << solution +
                     QStringLiteral("；搜索在 %1 处因累加和超出单精度范围而停止")
                         .arg(StepText(w, p.overflowStep)) +
                     (p.stepsAway > 0
                          ? QStringLiteral("，解还在其后 %1 步处。").arg(StepsText(p.stepsAway))
                          : QStringLiteral("。"));
        break;
    case Where::AboveLastStep:
        notes << QStringLiteral(
                     "%1 在搜索的最后一步（%2）之上 %3 步处，搜索范围内没有一步达到目标。")
                     .arg(solution, high, StepsText(p.stepsAway));
        break;
    case Where::BelowFirstStep:
        notes << QStringLiteral("%1 在搜索的第一步（%2）之下 %3 步处。")
                     .arg(solution, low, StepsText(p.stepsAway));
        break;
    case Where::WithinUnmet:
        notes << solution + QStringLiteral(" 在搜索范围之内，但单精度的累加没有达到目标：") +
                     (p.compared ? Compared(w, *p.compared) : QString());
        break;
    }
    // A stall is noted after any placement: the float sum stayed the same over a run of steps.
    if (p.stalled)
        notes << QStringLiteral(
                     "从第 %1 到第 %2 步，单精度累加和都是 %3：加上的项小于它的舍入间隔，"
                     "累加和不再增长。")
                     .arg(WrittenComputed(p.stalled->from), WrittenComputed(p.stalled->to),
                          WrittenHeld(p.stalled->sum));
    return notes;
}

// How the count of solutions is known.
QString CountedNote(const ExactSolution& exact) {
    const ExactQuestion& q = exact.question;
    // With only whole n possible, the one root found is said to be the only whole one; with no
    // root nothing is counted.
    if (exact.wholeOnly) {
        if (exact.roots.empty())
            return {};
        return QStringLiteral(
                   "1 + i = %1 不是正数：(1 + i)ⁿ 只在 n 为整数时有实数值；整数解只有这一个。")
            .arg(Typed(exact.base));
    }
    // A series whose amounts change sign is counted by Sturm's theorem; the count is spoken only
    // when more than one root was found.
    if (!exact.monotone)
        return exact.roots.size() > 1
                   ? QStringLiteral("各期金额有正有负，方程乘以 (1 + i)ⁿ 后是 i 的多项式，按 Sturm "
                                    "定理在 %1 上共有 %2 个不同的实数解。")
                         .arg(kRateRange)
                         .arg(exact.roots.size())
                   : QString();
    // For a nonzero rate the periods' left side is monotone in n and the closed form is the one
    // root; a zero rate gets no count note.
    if (q.kind == Kind::SeriesPeriods)
        return q.ratePercent.isZero()
                   ? QString()
                   : QStringLiteral("左边随 n 严格单调：方程恰有一个实数解，即公式解 ") +
                         (Present(q) ? QStringLiteral("n = −ln(1 − PV·i/A) / ln(1 + i)。")
                                     : QStringLiteral("n = ln(1 + FV·i/A) / ln(1 + i)。"));
    // Any remaining monotone rate equation is said to have exactly one root over the rate range.
    return QStringLiteral(
               "n ≥ 1 时 Σ 随利率单调变化，取遍 0 到 ∞ 之间的每个值：方程在 %1 上恰有一个解。")
        .arg(kRateRange);
}

QString FamilyText(calc::WholeFamily family) {
    // A family stands for endlessly many whole n, each written with the power that makes both
    // sides equal for all of them.
    switch (family) {
    case calc::WholeFamily::Even:
        return QStringLiteral("n 为任意偶数（(−1)^n = 1）");
    case calc::WholeFamily::Odd:
        return QStringLiteral("n 为任意奇数（(−1)^n = −1）");
    case calc::WholeFamily::FromOne:
        return QStringLiteral("n 为任意正整数（0^n = 0）");
    case calc::WholeFamily::UpToMinusOne:
        return QStringLiteral("n 为任意负整数（0^(−n) = 0）");
    case calc::WholeFamily::None:
        break;
    }
    return {};
}

} // namespace

QString SolutionSymbol(const ExactQuestion& q) {
    return IsRate(q) ? QStringLiteral("i") : QStringLiteral("n");
}

QString SolutionUnit(const ExactQuestion& q) {
    return IsRate(q) ? QStringLiteral("%/期") : QStringLiteral("期");
}

QString RootText(const ExactRoot& root) {
    return SolutionText(root.value);
}

QString EquationText(const ExactQuestion& q) {
    // An equal series over no positive periods has no equation to write, so its no-solution reason
    // stands alone.
    if (q.kind == Kind::EqualSeriesRate && q.periods <= 0)
        return {};
    return LeftSide(q, Symbol(q)) + QStringLiteral(" = ") + Typed(q.value);
}

ExactLines ExactWords(const calc::Working& working) {
    ExactLines lines;
    // Without a question there is nothing to solve and every line stays empty.
    if (!working.question)
        return lines;
    if (!working.exact) {
        // Until calc's solution arrives the lines say it is being computed, or that it could not
        // be found.
        lines.pending =
            working.exactFailed ? QStringLiteral("未能求出") : QStringLiteral("计算中…");
        return lines;
    }
    const ExactSolution& exact = *working.exact;
    const ExactQuestion& q = exact.question;
    const QString equation = EquationText(q);
    // A whole family takes the place of the root list; with neither family nor roots, the lines
    // give why there is no real solution.
    if (exact.family != calc::WholeFamily::None) {
        lines.solutions << FamilyText(exact.family) + QStringLiteral("（解方程 %1）").arg(equation);
    } else if (exact.roots.empty()) {
        lines.none = QStringLiteral("无实数解");
        const QString why = WhyNone(exact);
        lines.why = equation.isEmpty() ? why : QStringLiteral("方程 %1：%2").arg(equation, why);
    }
    const auto count = exact.roots.size();
    // The count line names what the roots were counted over: the rate range, whole n, or any real
    // n.
    if (count > 1)
        lines.count = QStringLiteral("共 %1 个实数解（方程 %2，%3）：")
                          .arg(WholeText(static_cast<long long>(count)), equation,
                               IsRate(q) ? kRateRange
                                         : (exact.wholeOnly ? QStringLiteral("n 为整数")
                                                            : QStringLiteral("n 为任意实数")));
    for (const ExactRoot& root : exact.roots) {
        QString line = QStringLiteral("%1 = %2").arg(Symbol(q), WithUnit(RootText(root), Unit(q)));
        line += MultiplicityText(root.multiplicity);
        if (working.result) {
            // The result is first rounded to float, so the difference is taken from the value as
            // single precision holds it.
            const double shown = static_cast<float>(*working.result);
            line += QStringLiteral("，与结果相差 %1")
                        .arg(WithUnit(WrittenComputed(shown - root.approximate, 10), Unit(q)));
        }
        // A single root carries its equation on its own line; with several, the count line already
        // shows it.
        if (count == 1)
            line += QStringLiteral("（解方程 %1）").arg(equation);
        lines.solutions << line;
    }
    lines.checks = Checks(exact);
    if (const QString counted = CountedNote(exact); !counted.isEmpty())
        lines.notes << counted;
    lines.notes << PlacementNotes(working);
    // Each input calc shortened is named, so the reader knows which number was cut to 60
    // significant digits or taken as 0.
    for (const calc::ShortenedInput& s : exact.shortened)
        lines.notes << QStringLiteral(
                           "%1 的有效数字多于 60 位（或绝对值小于 1E-400）：精确解按前 60 "
                           "位（或按 0）计算。")
                           .arg(ShortenedName(q, s));
    return lines;
}
