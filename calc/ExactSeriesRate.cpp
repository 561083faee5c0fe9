#include "calc/ExactSeriesRate.h"

#include "calc/CertainRoot.h"
#include "calc/ExactNumbers.h"
#include "calc/PositiveRoots.h"
#include "calc/PowerComparison.h"

#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>

namespace calc {

namespace {

using namespace exact;

// The digits of the left side put in a check: seven, as many as the window shows.
constexpr int kCheckDigits = 7;

// Rates are searched in percent per period; 1 + i is 1 + y/100.
Rational GrowthOfPercent(const Rational& percent) {
    return 1 + percent / 100;
}

ExactRoot RootOf(const CertainRoot& certain, int multiplicity) {
    ExactRoot root;
    root.value = certain.value;
    root.exact = certain.exact;
    root.approximate = static_cast<double>(RealOf(RationalOf(certain.value)));
    root.multiplicity = multiplicity;
    return root;
}

// ---- Equal amounts -------------------------------------------------------------------

// log(1 − e^−x) for x > 0, without losing digits at either end.
template <class Number> Number LogOneMinusExpMinus(const Number& x) {
    using std::log;
    return log(-boost::math::expm1(Number(-x)));
}

// log Σ e^(−j t) over j = 1 … n: the logarithm of the present value of n payments of 1 at
// the rate e^t − 1, written with the closed form of the geometric sum in a way that keeps
// its digits for t near 0 and for large |t|. From the future value t is negated.
template <class Number> Number LogDiscountedSum(int n, const Number& t) {
    using std::log;
    if (t == 0)
        return log(Number(n));
    if (t > 0)
        return -t + LogOneMinusExpMinus(Number(n * t)) - LogOneMinusExpMinus(t);
    const Number s = -t;
    return n * s + LogOneMinusExpMinus(Number(n * s)) - LogOneMinusExpMinus(s);
}

// The sign of Σ (1 + i)^−j − T (from the present value; it falls with the rate) or of
// Σ (1 + i)^j − T (from the future value; it rises) at the rate `percent`, exactly. With
// g = 1 + i ≠ 1 the sums are geometric, so that each sign is that of a power of g against a
// fraction (see the comments).
int EqualSeriesSign(SeriesTarget target, int n, const Rational& T, const Rational& percent,
                    const Stop& stop) {
    const Rational g = GrowthOfPercent(percent);
    // At −100 %, the bracket's lower end, the sign is the one the series takes just above
    // it: the present value grows past every target, the future value falls to 0.
    if (g <= 0)
        return target == SeriesTarget::PresentValue ? 1 : (T > 0 ? -1 : (T < 0 ? 1 : 0));
    if (g == 1)
        return n == T ? 0 : (n > T ? 1 : -1);
    const Integer power(n);
    if (target == SeriesTarget::PresentValue) {
        // (1 − g^−n) / (g − 1) − T. Above 1: positive where g^n c > 1, c = 1 − T (g − 1),
        // never where c ≤ 0. Below 1: positive where g^n c < 1, c = 1 + T (1 − g) > 0.
        const Rational c = 1 - T * (g - 1);
        if (g > 1)
            return c <= 0 ? -1 : ComparePowers(g, power, 1 / c, 1, stop);
        return -ComparePowers(g, power, 1 / c, 1, stop);
    }
    // g (g^n − 1) / (g − 1) − T: positive where g^(n + 1) exceeds c = g + T (g − 1) above 1,
    // where it stays below c under 1 (never where c ≤ 0).
    const Rational c = g + T * (g - 1);
    if (g > 1)
        return ComparePowers(g, power + 1, c, 1, stop);
    return c <= 0 ? -1 : -ComparePowers(g, power + 1, c, 1, stop);
}

// ln(1 + i) at the root, in 100 digits: in t = ln(1 + i) the logarithm of the present value
// of n payments falls from infinity to −infinity, that of the future value rises, so each
// meets log T once. Found in double precision first, then by TOMS 748 in 100 digits.
Real EqualSeriesLogGrowth(SeriesTarget target, int n, const Rational& T, const Stop& stop) {
    const int sign = target == SeriesTarget::PresentValue ? 1 : -1;
    const Real logT = log(RealOf(T));
    const double logTEstimate = static_cast<double>(logT);
    const auto estimate = [&](double t) { return LogDiscountedSum(n, sign * t) - logTEstimate; };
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
    const Real guess = a + (b - a) / 2;
    const auto h = [&](const Real& t) {
        stop.check();
        return LogDiscountedSum<Real>(n, sign * t) - logT;
    };
    try {
        const Real width = std::max(abs(guess) * Real(1e-12), Real(1e-300));
        std::uintmax_t iterations = 100;
        const auto bracket = boost::math::tools::toms748_solve(
            h, Real(guess - width), Real(guess + width),
            boost::math::tools::eps_tolerance<Real>(std::numeric_limits<Real>::digits - 24),
            iterations);
        return (bracket.first + bracket.second) / 2;
    } catch (const std::exception&) {
        return guess; // no change of sign seen at that width: the exact bracket widens
    }
}

} // namespace

ExactSolution ExactEqualSeriesRate(SeriesTarget target, int periods, const Decimal& amount,
                                   const Decimal& value, const Stop& stop) {
    ExactSolution exact;
    exact.question = {ExactQuestion::Kind::EqualSeriesRate, target, periods, {amount}, value, {}};
    if (periods <= 0) {
        exact.none = NoSolution::EmptySum;
        return exact;
    }
    const ExactValue A = ExactOf(amount), V = ExactOf(value);
    if (A.shortened)
        exact.shortened.push_back({ShortenedInput::Role::Amount, 0});
    if (V.shortened)
        exact.shortened.push_back({ShortenedInput::Role::Value, 0});
    if (A.value == 0) {
        exact.none = NoSolution::ZeroAmount;
        return exact;
    }
    if (V.value == 0 || (A.value > 0) != (V.value > 0)) {
        exact.none = NoSolution::SignsDiffer;
        return exact;
    }
    exact.monotone = true;
    const Rational T = V.value / A.value;
    const int n = periods;
    const auto sign = [&](const Rational& percent) {
        return EqualSeriesSign(target, n, T, percent, stop);
    };
    const Real t = T == n ? Real(0) : EqualSeriesLogGrowth(target, n, T, stop);
    const Real estimate = 100 * boost::math::expm1(t);
    const int leftSign = target == SeriesTarget::PresentValue ? 1 : -1;
    const Bracket bracket =
        T == n ? Bracket{0, 0, 0, 0}
               : BracketAround(RationalOf(estimate), leftSign, sign, Rational(-100), stop);
    const CertainRoot certain = CertainRootIn(bracket, estimate, sign, stop);
    ExactRoot root = RootOf(certain, 1);
    // Put back: A times the sum at the value printed, a sum of positive terms.
    if (const Rational g = GrowthOfPercent(RationalOf(certain.value)); g > 0) {
        const Real growth = log(RealOf(g));
        const Real left = RealOf(A.value) *
                          exp(LogDiscountedSum<Real>(
                              n, target == SeriesTarget::PresentValue ? growth : Real(-growth)));
        root.leftSide = RoundedToDigits(RationalOf(left), kCheckDigits);
    }
    exact.roots.push_back(root);
    return exact;
}

namespace {

// ---- Unequal amounts -----------------------------------------------------------------

// The coefficients of (1 + x)^m.
std::vector<Integer> BinomialRow(int m) {
    std::vector<Integer> row{1};
    for (int k = 1; k <= m; ++k)
        row.push_back(row.back() * (m - k + 1) / k);
    return row;
}

Polynomial PolynomialOf(std::vector<Integer> c) {
    while (!c.empty() && c.back() == 0)
        c.pop_back();
    return Polynomial(c.begin(), c.end());
}

// The equation as a polynomial in x = i with whole coefficients: from the present value
// Σ a_j (1 + x)^(n − j) − PV (1 + x)^n, from the future value Σ a_j (1 + x)^(n − j + 1) − FV,
// the equation multiplied by (1 + x)^n, and then by the common denominator.
Polynomial RatePolynomial(SeriesTarget target, const std::vector<Rational>& amounts,
                          const Rational& value, const Stop& stop) {
    const int n = static_cast<int>(amounts.size());
    std::vector<Rational> c(static_cast<std::size_t>(n) + 2);
    const auto add = [&](const Rational& factor, int power) {
        stop.check();
        const std::vector<Integer> row = BinomialRow(power);
        for (std::size_t k = 0; k < row.size(); ++k)
            c[k] += factor * row[k];
    };
    const bool present = target == SeriesTarget::PresentValue;
    for (int j = 1; j <= n; ++j)
        add(amounts[static_cast<std::size_t>(j - 1)], present ? n - j : n - j + 1);
    add(-value, present ? n : 0);
    Integer common = 1;
    for (const Rational& x : c) {
        stop.check();
        common = lcm(common, denominator(x));
    }
    std::vector<Integer> whole;
    for (const Rational& x : c) {
        stop.check();
        whole.push_back(numerator(x) * (common / denominator(x)));
    }
    return PolynomialOf(std::move(whole));
}

// p(−y).
Polynomial Mirrored(const Polynomial& p) {
    std::vector<Integer> c(p.data().begin(), p.data().end());
    for (std::size_t k = 1; k < c.size(); k += 2)
        c[k] = -c[k];
    return PolynomialOf(std::move(c));
}

// p with its roots at 1 divided out: those stand for i = −100 %, no rate.
Polynomial WithoutRootAtOne(Polynomial p, const Stop& stop) {
    while (p && p.degree() > 0 && SignAt(p, Rational(1), stop) == 0) {
        const std::vector<Integer>& a = p.data();
        const std::size_t d = a.size() - 1;
        std::vector<Integer> b(d);
        b[d - 1] = a[d];
        for (std::size_t k = d - 1; k > 0; --k)
            b[k - 1] = a[k] + b[k];
        p = PolynomialOf(std::move(b));
    }
    return p;
}

// How often x = 0 is a root: the lowest power with a coefficient.
int RootsAtZero(const Polynomial& p) {
    int k = 0;
    while (static_cast<std::size_t>(k) < p.size() && p[static_cast<std::size_t>(k)] == 0)
        ++k;
    return k;
}

// Σ a_j (1 + i)^(…) at the rate `percent`, exactly.
Rational UnequalSeriesExactly(SeriesTarget target, const std::vector<Rational>& amounts,
                              const Rational& percent, const Stop& stop) {
    const Rational g = GrowthOfPercent(percent);
    const auto n = static_cast<int>(amounts.size());
    Rational sum = 0, power = 1;
    // From the present value Σ a_j g^−j; from the future value Σ a_j g^(n − j + 1).
    const Rational step = target == SeriesTarget::PresentValue ? Rational(1 / g) : g;
    for (int k = 1; k <= n; ++k) {
        stop.check();
        power *= step;
        const int j = target == SeriesTarget::PresentValue ? k : n + 1 - k;
        sum += amounts[static_cast<std::size_t>(j - 1)] * power;
    }
    return sum;
}

struct FoundRoot {
    Bracket bracket; // in percent
    int multiplicity = 1;
    bool belowZero = false; // its signs are read off p(−y)
};

} // namespace

ExactSolution ExactUnequalSeriesRate(SeriesTarget target, const std::vector<Decimal>& amounts,
                                     const Decimal& value, const Stop& stop) {
    ExactSolution exact;
    exact.question = {ExactQuestion::Kind::UnequalSeriesRate, target, 0, amounts, value, {}};
    std::vector<Rational> a;
    bool anyPositive = false;
    Rational atZero = 0;
    for (std::size_t j = 0; j < amounts.size(); ++j) {
        const ExactValue x = ExactOf(amounts[j]);
        if (x.shortened)
            exact.shortened.push_back({ShortenedInput::Role::Amount, static_cast<int>(j)});
        anyPositive = anyPositive || x.value > 0;
        atZero += x.value;
        a.push_back(x.value);
    }
    const ExactValue V = ExactOf(value);
    if (V.shortened)
        exact.shortened.push_back({ShortenedInput::Role::Value, 0});
    if (!anyPositive && V.value > 0) {
        exact.none = NoSolution::NoPositiveAmount;
        return exact;
    }
    const Polynomial p = RatePolynomial(target, a, V.value, stop);
    if (!p) { // every amount and the value 0: any rate makes both sides 0
        exact.none = NoSolution::ZeroAmount;
        return exact;
    }
    // The signs of the equation come from its square-free part, which changes sign at every
    // root: for i > 0 that of p, for −100 % < i < 0 that of p(−y) (y = −i) without its roots
    // at y = 1, which stand for i = −100 %. Both parts leave out the roots at 0.
    std::vector<FoundRoot> found;
    Polynomial simple, mirroredSimple;
    const std::vector<PositiveRoot> above = PositiveRoots(p, std::nullopt, stop, &simple);
    const SignFunction sign = [&](const Rational& percent) {
        return SignAt(simple, percent / 100, stop);
    };
    const Polynomial mirrored = WithoutRootAtOne(Mirrored(p), stop);
    const std::vector<PositiveRoot> below =
        PositiveRoots(mirrored, Rational(1), stop, &mirroredSimple);
    const SignFunction signBelowZero = [&](const Rational& percent) {
        return SignAt(mirroredSimple, -percent / 100, stop);
    };
    for (auto r = below.rbegin(); r != below.rend(); ++r) {
        const Rational low = -100 * r->high, high = -100 * r->low;
        found.push_back(
            {{low, high, signBelowZero(low), signBelowZero(high)}, r->multiplicity, true});
    }
    if (const int zeros = RootsAtZero(p); zeros > 0)
        found.push_back({{0, 0, 0, 0}, zeros});
    for (const PositiveRoot& r : above) {
        const Rational low = 100 * r.low, high = 100 * r.high;
        found.push_back({{low, high, sign(low), sign(high)}, r.multiplicity});
    }
    if (found.empty()) {
        exact.none = NoSolution::NeverMeets;
        const std::optional<Decimal> sum = ShortDecimalOf(atZero, kPrintedDigits);
        exact.atZeroRate = sum ? *sum : RoundedToDigits(atZero, kPrintedDigits);
        exact.atZeroExact = sum.has_value();
        exact.side = atZero < V.value ? -1 : 1;
        return exact;
    }
    for (const FoundRoot& r : found) {
        const Real estimate = RealOf((r.bracket.low + r.bracket.high) / 2);
        const CertainRoot certain = r.belowZero
                                        ? CertainRootIn(r.bracket, estimate, signBelowZero, stop)
                                        : CertainRootIn(r.bracket, estimate, sign, stop);
        ExactRoot root = RootOf(certain, r.multiplicity);
        // Put back: the series at the value printed, exactly, as a student would.
        if (const Rational x = RationalOf(certain.value); GrowthOfPercent(x) > 0)
            root.leftSide = RoundedToDigits(UnequalSeriesExactly(target, a, x, stop), kCheckDigits);
        exact.roots.push_back(root);
    }
    return exact;
}

} // namespace calc
