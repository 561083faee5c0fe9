#include "calc/ExactSeriesPeriods.h"

#include "calc/CertainRoot.h"
#include "calc/ExactNumbers.h"
#include "calc/PowerComparison.h"

#include <boost/math/special_functions/log1p.hpp>
#include <cmath>

namespace calc {

namespace {

using namespace exact;

constexpr int kCheckDigits = 7;

// ln(1 + x) for an exact x > −1, keeping the digits of small x and of 1 + x near 0.
Real LogOnePlus(const Rational& x) {
    if (abs(x) < Rational(1, 2))
        return boost::math::log1p(RealOf(x));
    return log(RealOf(1 + x));
}

// A fraction as a decimal: exactly where it ends within the digits a working shows, else to
// twelve digits.
Decimal Written(const Rational& x) {
    if (std::optional<Decimal> d = ShortDecimalOf(x, 30))
        return *d;
    return RoundedToDigits(x, kPrintedDigits);
}

// The whole m with g^m = c where g ≤ 0: (−1)^m, 0^m (m ≥ 1 only, 0^0 = 1) and otherwise
// |g|^m = |c| with the sign of g^m that of c.
void WholePowers(ExactSolution& exact, const Rational& g, const Rational& c, int orientation,
                 const Rational& amount, const Rational& i) {
    exact.wholeOnly = true;
    const auto solvedBy = [&](const Integer& m) {
        ExactRoot root;
        const Integer n = orientation * m;
        root.value = Decimal::Make(n < 0, Integer(abs(n)).str(), 0);
        root.exact = true;
        root.approximate = static_cast<double>(n);
        // Put back: A [g^n − 1] / i or A [1 − g^−n] / i, both g^m = c.
        root.leftSide =
            RoundedToDigits(amount * (orientation > 0 ? Rational(c - 1) : Rational(1 - c)) / i, 7);
        exact.roots.push_back(root);
    };
    if (g == 0) {
        if (c == 0)
            exact.family = orientation > 0 ? WholeFamily::FromOne : WholeFamily::UpToMinusOne;
        else if (c == 1)
            solvedBy(0);
        else
            exact.none = NoSolution::NoWholePower;
        return;
    }
    if (g == -1) {
        if (c == 1)
            exact.family = WholeFamily::Even;
        else if (c == -1)
            exact.family = WholeFamily::Odd;
        else
            exact.none = NoSolution::NoWholePower;
        return;
    }
    if (c == 0) {
        exact.none = NoSolution::NoWholePower;
        return;
    }
    const Rational size = abs(g), target = abs(c);
    // A whole m with |g|^m = |c| is log|c| / log|g| itself, which 100 digits round to it.
    const Real m = (log(RealOf(target))) / log(RealOf(size));
    const Real nearest = round(m);
    exact.wholeCandidate = static_cast<double>(m);
    if (abs(m - nearest) < Real(1e-50) && abs(nearest) < Real(1e15)) {
        const Integer whole = static_cast<Integer>(nearest);
        if (PowersEqual(size, whole, target, 1)) {
            exact.wholeCandidate = static_cast<double>(nearest);
            const bool positive = bit_test(Integer(abs(whole)), 0) ? g > 0 : true;
            if (positive == (c > 0)) {
                solvedBy(whole);
                return;
            }
        }
    }
    exact.none = NoSolution::NoWholePower;
}

} // namespace

ExactSolution ExactSeriesPeriods(SeriesTarget target, const Decimal& ratePercent,
                                 const Decimal& amount, const Decimal& value, const Stop& stop) {
    const bool future = target == SeriesTarget::FutureValue;
    ExactSolution exact;
    exact.question = {ExactQuestion::Kind::SeriesPeriods, target, 0, {amount}, value, ratePercent};
    const ExactValue r = ExactOf(ratePercent), A = ExactOf(amount), V = ExactOf(value);
    if (r.shortened)
        exact.shortened.push_back({ShortenedInput::Role::Rate, 0});
    if (A.shortened)
        exact.shortened.push_back({ShortenedInput::Role::Amount, 0});
    if (V.shortened)
        exact.shortened.push_back({ShortenedInput::Role::Value, 0});
    if (A.value == 0) {
        exact.none = NoSolution::ZeroAmount;
        return exact;
    }
    const Rational i = r.value / 100;
    const Rational T = V.value / A.value;
    if (i == 0) {
        // Without interest n payments of 1 are worth n.
        exact.monotone = true;
        const CertainRoot certain = CertainRootIn({T, T, 0, 0}, RealOf(T), {}, stop);
        ExactRoot root;
        root.value = certain.value;
        root.exact = certain.exact;
        root.approximate = static_cast<double>(RealOf(T));
        root.leftSide = RoundedToDigits(V.value, kCheckDigits);
        exact.roots.push_back(root);
        return exact;
    }
    const Rational g = 1 + i;
    // (1 + i)^n = 1 + T i from the future value, (1 + i)^−n = 1 − T i from the present value.
    const Rational c = future ? Rational(1 + T * i) : Rational(1 - T * i);
    exact.base = Written(g);
    exact.argument = Written(c);
    const int orientation = future ? 1 : -1;
    if (g <= 0) {
        WholePowers(exact, g, c, orientation, A.value, i);
        return exact;
    }
    if (c <= 0) {
        exact.none = NoSolution::NotPositive;
        return exact;
    }
    exact.monotone = true;
    // At n = N / D: g^(±N) against c^D, both positive, so that the D-th root keeps the order.
    const auto sign = [&](const Rational& n) {
        return ComparePowers(g, orientation * numerator(n), c, denominator(n), stop);
    };
    const Real estimate = orientation * LogOnePlus(c - 1) / LogOnePlus(i);
    // g^(±n) rises with n where g^(±1) > 1.
    const bool rises = future ? g > 1 : g < 1;
    const Bracket bracket =
        c == 1 ? Bracket{0, 0, 0, 0}
               : BracketAround(RationalOf(estimate), rises ? -1 : 1, sign, std::nullopt, stop);
    const CertainRoot certain = CertainRootIn(bracket, estimate, sign, stop);
    ExactRoot root;
    root.value = certain.value;
    root.exact = certain.exact;
    root.approximate = static_cast<double>(RealOf(RationalOf(certain.value)));
    // Put back: A [(1 + i)^n − 1] / i, or A [1 − (1 + i)^−n] / i, at the n printed.
    const Real power = exp(orientation * RealOf(RationalOf(certain.value)) * LogOnePlus(i));
    const Real left = RealOf(A.value) * (future ? power - 1 : 1 - power) / RealOf(i);
    root.leftSide = RoundedToDigits(RationalOf(left), kCheckDigits);
    exact.roots.push_back(root);
    return exact;
}

} // namespace calc
