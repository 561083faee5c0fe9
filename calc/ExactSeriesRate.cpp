#include "calc/ExactSeriesRate.h"

#include "calc/ExactNumbers.h"
#include "calc/PositiveRoots.h"
#include "calc/WrittenNumber.h"

#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>

namespace calc {

namespace {

using namespace exact;

const char* const kRateRange = "i > −100 %/期";

ExactSolution RateSolution(std::string equation) {
    ExactSolution exact;
    exact.equation = std::move(equation);
    exact.symbol = "i";
    exact.unit = "%/期";
    exact.range = kRateRange;
    return exact;
}

// log(1 − e^−x) for x > 0, without losing digits at either end.
template <class Number> Number LogOneMinusExpMinus(const Number& x) {
    using std::log;
    return log(-boost::math::expm1(Number(-x)));
}

// log Σ e^(−j t) over j = 1 … n: the logarithm of the present value of n payments of 1 at
// the rate e^t − 1. Written with the closed form of the geometric sum in a way that keeps
// its digits for t near 0 and for large |t|. In 100 digits for the solution, in double
// precision for a first estimate of it.
template <class Number> Number LogDiscountedSum(int n, const Number& t) {
    using std::log;
    if (t == 0)
        return log(Number(n));
    if (t > 0)
        return -t + LogOneMinusExpMinus(Number(n * t)) - LogOneMinusExpMinus(t);
    const Number s = -t;
    return n * s + LogOneMinusExpMinus(Number(n * s)) - LogOneMinusExpMinus(s);
}

// Whether P/Q − 1 is the rate at which n payments of 1 are worth T exactly. Checked in
// whole numbers where they stay small enough to be quick; otherwise not claimed.
bool IsEqualSeriesRoot(SeriesTarget target, int n, const Rational& growth, const Rational& T) {
    const Integer P = numerator(growth);
    const Integer Q = denominator(growth);
    if (P <= 0)
        return false;
    const auto bits = msb(P) + msb(Q) + 2;
    if (static_cast<double>(bits) * n > 60000.0)
        return false;
    if (P == Q)
        return T == n;
    using boost::multiprecision::pow;
    const auto power = static_cast<unsigned>(n);
    // Σ (Q/P)^j = Q (Q^n − P^n) / ((Q − P) P^n); Σ (P/Q)^j = P (P^n − Q^n) / ((P − Q) Q^n).
    const Integer Pn = pow(P, power), Qn = pow(Q, power);
    const bool present = target == SeriesTarget::PresentValue;
    const Integer top = present ? Integer(Q * (Qn - Pn)) : Integer(P * (Pn - Qn));
    const Integer bottom = present ? Integer((Q - P) * Pn) : Integer((P - Q) * Qn);
    return Rational(top) / bottom == T;
}

std::string EqualSeriesEquation(SeriesTarget target, int n, const Decimal& amount,
                                const Decimal& value) {
    const bool present = target == SeriesTarget::PresentValue;
    return amount.text() + (present ? " × (P/A, i, " : " × (F/A, i, ") + std::to_string(n) +
           (present ? ")" : ") × (1 + i)") + " = " + value.text();
}

// The root of a function h that moves monotonically through 0, given its estimate in
// double precision: a bracket around the estimate that h confirms in 100-digit arithmetic,
// TOMS 748 inside it, then an interval around the root where h is seen to change sign by
// more than its rounding (`slack`). Returns that interval.
std::pair<Real, Real> MonotoneRoot(const std::function<Real(const Real&)>& h,
                                   const std::function<double(double)>& estimate, double slack) {
    // The estimate: widen [−1, 1] until it holds a change of sign, then bisect.
    double a = -1, b = 1;
    while (a > -1e6 && (estimate(a) > 0) == (estimate(b) > 0)) {
        a *= 2;
        b *= 2;
    }
    const bool risesAtB = estimate(b) > 0;
    for (int k = 0; k < 200 && a < b; ++k) {
        const double m = a + (b - a) / 2;
        if (m == a || m == b)
            break;
        ((estimate(m) > 0) == risesAtB ? b : a) = m;
    }
    const double guess = a + (b - a) / 2;
    // The bracket in full precision, widened until h confirms it.
    Real width = std::max(std::fabs(guess) * 1e-12, 1e-30);
    Real low, high, hLow, hHigh;
    for (;; width *= 1e6) {
        low = guess - width;
        high = guess + width;
        hLow = h(low);
        hHigh = h(high);
        if (hLow.sign() == 0 || hHigh.sign() == 0 || hLow.sign() != hHigh.sign())
            break;
    }
    if (hLow == 0)
        return {low, low};
    if (hHigh == 0)
        return {high, high};
    std::uintmax_t iterations = 100;
    const auto bracket = boost::math::tools::toms748_solve(
        h, low, high, hLow, hHigh,
        boost::math::tools::eps_tolerance<Real>(std::numeric_limits<Real>::digits - 24),
        iterations);
    const Real middle = (bracket.first + bracket.second) / 2;
    Real delta = std::max<Real>((bracket.second - bracket.first), abs(middle) * 1e-70);
    delta = std::max<Real>(delta, Real(1e-95));
    for (int widening = 0; widening < 20; ++widening, delta *= 10000) {
        const Real below = h(middle - delta), above = h(middle + delta);
        if (abs(below) > slack && abs(above) > slack && below.sign() != above.sign())
            break;
    }
    return {middle - delta, middle + delta};
}

} // namespace

ExactSolution ExactEqualSeriesRate(SeriesTarget target, int periods, const Decimal& amount,
                                   const Decimal& value) {
    if (periods <= 0) {
        ExactSolution exact = RateSolution({});
        exact.why = "期数 n = " + Decimal::Of(periods).text() +
                    " 不是正数：n 期付款之和是空和，值为 0，" +
                    (value.isZero() ? std::string("任何利率都使两边相等，方程没有确定的解。")
                                    : "不等于 " + value.text() + "，方程没有解。");
        return exact;
    }
    ExactSolution exact = RateSolution(EqualSeriesEquation(target, periods, amount, value));
    const ExactValue A = ExactOf(amount), V = ExactOf(value);
    NoteShortened(exact.notes, "每期的金额 A", A);
    NoteShortened(exact.notes, target == SeriesTarget::PresentValue ? "现值 PV" : "终值 FV", V);
    if (A.value == 0 || V.value == 0 || (A.value > 0) != (V.value > 0)) {
        exact.why = A.value == 0 ? "每期的金额 A 为 0：系列在任何利率下的值都是 0，不等于 " +
                                       value.text() + "。"
                                 : std::string("n 期金额之和在任何利率下都与 A 同号，") + "而 " +
                                       value.text() + " 与 A 不同号（或为 0）：方程没有解。";
        return exact;
    }
    const Rational T = V.value / A.value;
    // In t = ln(1 + i): the present value of n payments of 1 falls from infinity to 0 as t
    // rises, the future value rises from 0 to infinity, so each meets T exactly once.
    const Real logT = log(RealOf(T));
    const int sign = target == SeriesTarget::PresentValue ? 1 : -1;
    const auto h = [&](const Real& t) { return LogDiscountedSum<Real>(periods, sign * t) - logT; };
    const double logTEstimate = static_cast<double>(logT);
    const auto estimate = [&](double t) {
        return LogDiscountedSum(periods, sign * t) - logTEstimate;
    };
    exact.notes.push_back("n ≥ 1 时 Σ 随利率单调变化，取遍 0 到 ∞ 之间的每个值：方程在 " +
                          std::string(kRateRange) + " 上恰有一个解。");
    std::pair<Real, Real> t{0, 0};
    if (T != periods) {
        const double slack = 1e-90 * (1.0 + std::fabs(static_cast<double>(logT)));
        t = MonotoneRoot(h, estimate, slack);
    }
    const Real low = 100 * boost::math::expm1(t.first);
    const Real high = 100 * boost::math::expm1(t.second);
    RealSolution solution = SolutionWithin(
        low, high, 1,
        [&](const Rational& percent) {
            return IsEqualSeriesRoot(target, periods, (100 + percent) / 100, T);
        },
        exact.notes);
    // Put back: A times the sum at the middle of the interval.
    const Real middle = (t.first + t.second) / 2;
    const Real left = RealOf(A.value) * exp(LogDiscountedSum<Real>(periods, sign * middle));
    const std::string rate = solution.digits + " %";
    solution.check =
        amount.text() +
        (target == SeriesTarget::PresentValue
             ? " × (P/A, " + rate + ", " + std::to_string(periods) + ")"
             : " × (F/A, " + rate + ", " + std::to_string(periods) + ") × " + OnePlus(rate)) +
        " = " + Rounded(left, 7).text();
    exact.solutions.push_back(std::move(solution));
    return exact;
}

namespace {

std::string ExponentText(int exponent) {
    return exponent < 0 ? "−" + std::to_string(-exponent) : std::to_string(exponent);
}

// Σ aⱼ × (1 + i)^(…) written out, with `rate` for i: "224 × (1 + i)^−1 − 125.4 × (1 + i)^−2".
std::string UnequalSeriesSum(SeriesTarget target, const std::vector<Decimal>& amounts,
                             const std::string& rate) {
    const auto n = static_cast<int>(amounts.size());
    std::string sum;
    for (int j = 1; j <= n; ++j) {
        const int exponent = target == SeriesTarget::PresentValue ? -j : n - j + 1;
        Decimal a = amounts[static_cast<std::size_t>(j - 1)];
        const bool minus = a.negative && !a.isZero();
        a.negative = false;
        sum += (minus ? (j > 1 ? " − " : "−") : (j > 1 ? " + " : "")) + a.text() + " × " +
               OnePlus(rate) + "^" + ExponentText(exponent);
    }
    return sum;
}

std::string UnequalSeriesEquation(SeriesTarget target, const std::vector<Decimal>& amounts,
                                  const Decimal& value) {
    return UnequalSeriesSum(target, amounts, "i") + " = " + value.text();
}

// The polynomial of the equation with whole coefficients: from the present value in
// v = 1 / (1 + i), −PV + Σ a_j v^j; from the future value in u = 1 + i,
// −FV + Σ a_j u^(n − j + 1). Both sides are multiplied by the common denominator.
Polynomial EquationPolynomial(SeriesTarget target, const std::vector<Rational>& amounts,
                              const Rational& value) {
    const std::size_t n = amounts.size();
    std::vector<Rational> c(n + 1);
    c[0] = -value;
    for (std::size_t j = 1; j <= n; ++j)
        c[target == SeriesTarget::PresentValue ? j : n - j + 1] = amounts[j - 1];
    Integer common = 1;
    for (const Rational& x : c)
        common = lcm(common, denominator(x));
    std::vector<Integer> whole;
    for (const Rational& x : c)
        whole.push_back(numerator(x) * (common / denominator(x)));
    return Polynomial(whole.begin(), whole.end());
}

// The rate in percent of a root x of the polynomial: 100 (1 − v) / v, or 100 (u − 1).
Rational PercentOf(SeriesTarget target, const Rational& x) {
    return target == SeriesTarget::PresentValue ? Rational(100 * (1 - x) / x)
                                                : Rational(100 * (x - 1));
}

Rational RootOfPercent(SeriesTarget target, const Rational& percent) {
    const Rational growth = (100 + percent) / 100;
    return target == SeriesTarget::PresentValue ? Rational(1 / growth) : growth;
}

// The value of the series at x = v (or u), from the polynomial of its equation against
// T ≠ 0: p = L × (Σ − T) with L = −p(0) / T, so Σ = T × (1 − p / p(0)).
Real SeriesValueAt(const Polynomial& p, const Rational& T, const Real& x) {
    return RealOf(T) * (1 - ValueAt(p, x) / Real(p[0]));
}

// Why a series whose equation has no root never meets its target T > 0: its value starts
// at 0 for v (or u) near 0, and at every turning point (the roots of p′) it stays below T.
std::string NeverMetWhy(SeriesTarget target, const Polynomial& p, const Rational& T,
                        const std::string& valueText) {
    const Polynomial slope = Derivative(p);
    const std::string counted =
        std::string("按 Sturm 定理计数，方程在 ") + kRateRange + " 上的实根个数为 0。";
    if (!slope || T <= 0)
        return counted;
    Real best = 0, bestPercent = 0;
    bool turning = false;
    for (const PositiveRoot& r : PositiveRoots(slope)) {
        const Real seriesValue = SeriesValueAt(p, T, RealOf((r.low + r.high) / 2));
        if (!turning || seriesValue > best) {
            best = seriesValue;
            bestPercent = RealOf(PercentOf(target, (r.low + r.high) / 2));
            turning = true;
        }
    }
    if (!turning || best <= 0)
        return counted + "系列的值在 " + kRateRange + " 上都不大于 0，达不到目标 " + valueText +
               "。";
    return counted + "系列的值在 i ≈ " + Approximately(bestPercent, 6) + " %/期 处最大，约为 " +
           Approximately(best, 7) + "，小于目标 " + valueText + "。";
}

} // namespace

ExactSolution ExactUnequalSeriesRate(SeriesTarget target, const std::vector<Decimal>& amounts,
                                     const Decimal& value) {
    ExactSolution exact = RateSolution(UnequalSeriesEquation(target, amounts, value));
    std::vector<Rational> a;
    bool anyPositive = false;
    for (std::size_t j = 0; j < amounts.size(); ++j) {
        const ExactValue x = ExactOf(amounts[j]);
        NoteShortened(exact.notes, "第" + std::to_string(j + 1) + "期的金额", x);
        anyPositive = anyPositive || x.value > 0;
        a.push_back(x.value);
    }
    const ExactValue V = ExactOf(value);
    NoteShortened(exact.notes, target == SeriesTarget::PresentValue ? "现值 PV" : "终值 FV", V);
    if (V.value == 0) {
        exact.why = "目标为 0：方程两边在 v = 0 处相等，那不是任何利率。";
        return exact;
    }
    if (!anyPositive && V.value > 0) {
        exact.why =
            "各期金额都不大于 0：任何利率下系列的值都不大于 0，不等于 " + value.text() + "。";
        return exact;
    }
    const Polynomial p = EquationPolynomial(target, a, V.value);
    std::vector<PositiveRoot> roots = PositiveRoots(p);
    if (roots.empty()) {
        exact.why = NeverMetWhy(target, p, V.value, value.text());
        return exact;
    }
    // v falls as the rate rises: the roots in v come in the reverse order of the rates.
    if (target == SeriesTarget::PresentValue)
        std::reverse(roots.begin(), roots.end());
    for (const PositiveRoot& r : roots) {
        Real low = RealOf(PercentOf(target, r.low)), high = RealOf(PercentOf(target, r.high));
        if (low > high)
            std::swap(low, high);
        RealSolution solution = SolutionWithin(
            low, high, r.multiplicity,
            [&](const Rational& percent) {
                return percent > -100 && SignAt(p, RootOfPercent(target, percent)) == 0;
            },
            exact.notes);
        // Put back: the series at the middle of the root's interval.
        const Real left = SeriesValueAt(p, V.value, RealOf((r.low + r.high) / 2));
        solution.check = UnequalSeriesSum(target, amounts, solution.digits + " %") + " = " +
                         Rounded(left, 7).text();
        exact.solutions.push_back(std::move(solution));
    }
    if (exact.solutions.size() > 1)
        exact.notes.insert(
            exact.notes.begin(),
            "各期金额有正有负，方程是 " +
                std::string(target == SeriesTarget::PresentValue ? "v = 1/(1 + i)" : "u = 1 + i") +
                " 的多项式，按 Sturm 定理在 " + kRateRange + " 上共有 " +
                std::to_string(exact.solutions.size()) + " 个不同的实数解。");
    return exact;
}

} // namespace calc
