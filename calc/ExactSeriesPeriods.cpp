#include "calc/ExactSeriesPeriods.h"

#include "calc/ExactNumbers.h"
#include "calc/WrittenNumber.h"

#include <boost/math/special_functions/log1p.hpp>

namespace calc {

namespace {

using namespace exact;

// ln(1 + x) for an exact x > −1, keeping the digits of small x and of 1 + x near 0.
Real LogOnePlus(const Rational& x) {
    if (abs(x) < Rational(1, 2))
        return boost::math::log1p(RealOf(x));
    return log(RealOf(1 + x));
}

// Whether the whole number m solves (1 + i)^(±m) = 1 ± T i exactly, where that is quick to
// check.
bool IsWholeRoot(SeriesTarget target, const Rational& growth, const Rational& argument,
                 const Rational& m) {
    if (denominator(m) != 1 || abs(m) > 100000)
        return false;
    const long long whole = static_cast<long long>(numerator(m));
    const auto bits = msb(numerator(growth)) + msb(denominator(growth)) + 2;
    if (static_cast<double>(bits) * static_cast<double>(std::llabs(whole)) > 60000.0)
        return false;
    const long long exponent = target == SeriesTarget::FutureValue ? whole : -whole;
    const auto magnitude = static_cast<unsigned>(std::llabs(exponent));
    Rational power(boost::multiprecision::pow(numerator(growth), magnitude),
                   boost::multiprecision::pow(denominator(growth), magnitude));
    if (exponent < 0)
        power = 1 / power;
    return power == argument;
}

} // namespace

ExactSolution ExactSeriesPeriods(SeriesTarget target, const Decimal& ratePercent,
                                 const Decimal& amount, const Decimal& value) {
    const bool future = target == SeriesTarget::FutureValue;
    ExactSolution exact;
    exact.symbol = "n";
    exact.unit = "期";
    exact.range = "n 为任意实数";
    Decimal i = ratePercent;
    i.exponent -= 2;
    const std::string iText = Decimal::Make(i.negative, i.digits, i.exponent).text();
    const std::string base = OnePlus(iText);
    exact.equation = amount.text() + " × " +
                     (future ? "[" + base + "^n − 1] / " : "[1 − " + base + "^−n] / ") + iText +
                     " = " + value.text();

    const ExactValue r = ExactOf(ratePercent), A = ExactOf(amount), V = ExactOf(value);
    NoteShortened(exact.notes, "利率 r", r);
    NoteShortened(exact.notes, "每期的金额 A", A);
    NoteShortened(exact.notes, future ? "终值 FV" : "现值 PV", V);
    if (A.value == 0) {
        exact.why =
            "每期的金额 A 为 0：左边在任何期数下都是 0，" +
            (V.value == 0 ? std::string("任何 n 都使两边相等。") : "不等于 " + value.text() + "。");
        return exact;
    }
    const Rational rate = r.value / 100;
    const Rational T = V.value / A.value;
    if (rate == 0) {
        // Without interest n payments of 1 are worth n.
        exact.equation = amount.text() + " × n = " + value.text();
        exact.solutions.push_back(SolutionWithin(
            RealOf(T), RealOf(T), 1, [&](const Rational& n) { return n == T; }, exact.notes));
        return exact;
    }
    if (1 + rate <= 0) {
        exact.why = "1 + i = " + Rounded(RealOf(1 + rate), 12).text() +
                    " 不是正数：(1 + i)^n 对非整数的 n 没有实数值，方程没有实数解。";
        return exact;
    }
    // (1 + i)^n = 1 + T i from the future value, (1 + i)^−n = 1 − T i from the present value.
    const Rational argument = future ? Rational(1 + T * rate) : Rational(1 - T * rate);
    if (argument <= 0) {
        exact.why = std::string(future ? "1 + FV·i/A = " : "1 − PV·i/A = ") +
                    Rounded(RealOf(argument), 12).text() +
                    " 不是正数，而 (1 + i) 的任何次幂都是正数：方程没有实数解。";
        return exact;
    }
    exact.notes.push_back(
        std::string("左边随 n 严格单调：方程恰有一个实数解，即公式解 ") +
        (future ? "n = ln(1 + FV·i/A) / ln(1 + i)。" : "n = −ln(1 − PV·i/A) / ln(1 + i)。"));
    const Real n = (future ? 1 : -1) * LogOnePlus(argument - 1) / LogOnePlus(rate);
    // Both logarithms carry about 98 correct digits: the interval is far wider than their
    // rounding and far narrower than the twelfth digit.
    const Real slack = abs(n) * 1e-80;
    RealSolution solution = SolutionWithin(
        n - slack, n + slack, 1,
        [&](const Rational& m) { return IsWholeRoot(target, 1 + rate, argument, m); }, exact.notes);
    // Put back: A [(1 + i)^n − 1] / i, or A [1 − (1 + i)^−n] / i, at the n found.
    const Real growth = exp((future ? 1 : -1) * n * LogOnePlus(rate));
    const Real left = RealOf(A.value) * (future ? growth - 1 : 1 - growth) / RealOf(rate);
    solution.check = amount.text() + " × " +
                     (future ? "[" + base + "^" + solution.digits + " − 1] / "
                             : "[1 − " + base + "^−" + solution.digits + "] / ") +
                     iText + " = " + Rounded(left, 7).text();
    exact.solutions.push_back(std::move(solution));
    return exact;
}

} // namespace calc
