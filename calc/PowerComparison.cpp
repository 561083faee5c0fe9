#include "calc/PowerComparison.h"

#include <optional>

namespace calc::exact {

namespace {

using boost::multiprecision::msb;

// The whole k-th root of x ≥ 1 where x is a k-th power.
std::optional<Integer> WholeRoot(const Integer& x, const Integer& k) {
    if (x == 1 || k == 1)
        return x;
    // r ≥ 2 makes r^k at least 2^k.
    if (k > msb(x))
        return std::nullopt;
    const auto power = static_cast<unsigned>(k);
    // The root lies in [2^⌊b/k⌋, 2^(⌊b/k⌋ + 1)) where x has b + 1 bits: bisect for it.
    const unsigned bits = static_cast<unsigned>(msb(x)) / power;
    Integer low = Integer(1) << bits, high = Integer(1) << (bits + 1);
    while (high - low > 1) {
        const Integer middle = (low + high) / 2;
        (boost::multiprecision::pow(middle, power) <= x ? low : high) = middle;
    }
    if (boost::multiprecision::pow(low, power) == x)
        return low;
    return std::nullopt;
}

// X^p = Y^q for whole X, Y ≥ 1 and p, q ≥ 0.
bool WholePowersEqual(const Integer& X, const Integer& p, const Integer& Y, const Integer& q) {
    if (p == 0 || X == 1)
        return q == 0 || Y == 1;
    if (q == 0 || Y == 1)
        return false; // X^p is above 1
    // With p = g p′ and q = g q′, p′ and q′ coprime, X^p′ = Y^q′ holds exactly where X = r^q′
    // and Y = r^p′ for one whole r: every prime divides X q′ times as often as Y divides p′.
    const Integer g = gcd(p, q);
    const Integer pp = p / g, qq = q / g;
    const std::optional<Integer> r = WholeRoot(X, qq);
    if (!r)
        return false;
    // r^pp has between pp·b and pp·(b + 1) bits where r has b + 1.
    const auto rBits = Integer(msb(*r)), yBits = Integer(msb(Y));
    if (pp * rBits > yBits + 1 || pp * (rBits + 1) < yBits)
        return false;
    return boost::multiprecision::pow(*r, static_cast<unsigned>(pp)) == Y;
}

// A positive number m × 2^e, m whole, kept to a set number of bits and rounded in one
// direction: every operation on lower bounds rounds down, on upper bounds up, so that the
// true value stays between the two.
struct Bound {
    Integer m;
    Integer e;
};

Bound Truncated(Integer m, Integer e, unsigned bits, bool up) {
    const auto size = static_cast<unsigned>(msb(m)) + 1;
    if (size > bits) {
        const unsigned shift = size - bits;
        const bool lost = (m & ((Integer(1) << shift) - 1)) != 0;
        m >>= shift;
        if (up && lost)
            m += 1;
        e += shift;
    }
    return {std::move(m), std::move(e)};
}

Bound BoundOf(const Rational& x, unsigned bits, bool up) {
    const Integer& top = numerator(x);
    const Integer& bottom = denominator(x);
    // Scaled so that the quotient has a bit or two more than asked for.
    const long long shift = static_cast<long long>(bits) + static_cast<long long>(msb(bottom)) -
                            static_cast<long long>(msb(top)) + 2;
    Integer q, r;
    if (shift >= 0)
        divide_qr(Integer(top << static_cast<unsigned>(shift)), bottom, q, r);
    else
        divide_qr(top, Integer(bottom << static_cast<unsigned>(-shift)), q, r);
    if (up && r != 0)
        q += 1;
    return Truncated(std::move(q), Integer(-shift), bits, up);
}

Bound Times(const Bound& x, const Bound& y, unsigned bits, bool up) {
    return Truncated(x.m * y.m, x.e + y.e, bits, up);
}

Bound PowerOf(Bound base, Integer k, unsigned bits, bool up, const Stop& stop) {
    Bound result{1, 0};
    while (k > 0) {
        stop.check();
        if (bit_test(k, 0))
            result = Times(result, base, bits, up);
        k >>= 1;
        if (k > 0)
            base = Times(base, base, bits, up);
    }
    return result;
}

int Compare(const Bound& x, const Bound& y) {
    const Integer topX = Integer(msb(x.m)) + x.e, topY = Integer(msb(y.m)) + y.e;
    if (topX != topY)
        return topX > topY ? 1 : -1;
    // The leading bits stand at one place: the exponents differ by less than the bits kept.
    const Integer shift = x.e - y.e;
    const Integer left = shift >= 0 ? Integer(x.m << static_cast<unsigned>(shift)) : x.m;
    const Integer right = shift < 0 ? Integer(y.m << static_cast<unsigned>(-shift)) : y.m;
    return left == right ? 0 : (left > right ? 1 : -1);
}

// a^p with p ≥ 0 written as (1/a)^−p where p is negative.
void MakeExponentPositive(Rational& a, Integer& p) {
    if (p < 0) {
        a = 1 / a;
        p = -p;
    }
}

} // namespace

bool PowersEqual(const Rational& a, const Integer& p, const Rational& b, const Integer& q) {
    Rational x = a, y = b;
    Integer m = p, n = q;
    MakeExponentPositive(x, m);
    MakeExponentPositive(y, n);
    // Both powers are fractions in lowest terms: equal where tops and bottoms are.
    return WholePowersEqual(numerator(x), m, numerator(y), n) &&
           WholePowersEqual(denominator(x), m, denominator(y), n);
}

int ComparePowers(const Rational& a, const Integer& p, const Rational& b, const Integer& q,
                  const Stop& stop) {
    Rational x = a, y = b;
    Integer m = p, n = q;
    MakeExponentPositive(x, m);
    MakeExponentPositive(y, n);
    if (PowersEqual(x, m, y, n))
        return 0;
    // Unequal powers part once the bounds are fine enough: squaring doubles the relative
    // error of a bound, so the bits kept grow with the exponents.
    unsigned bits = 64 + static_cast<unsigned>(msb(Integer(m + 1))) +
                    static_cast<unsigned>(msb(Integer(n + 1)));
    for (;; bits *= 2) {
        stop.check();
        const Bound xLow = PowerOf(BoundOf(x, bits, false), m, bits, false, stop);
        const Bound yHigh = PowerOf(BoundOf(y, bits, true), n, bits, true, stop);
        if (Compare(xLow, yHigh) > 0)
            return 1;
        const Bound xHigh = PowerOf(BoundOf(x, bits, true), m, bits, true, stop);
        const Bound yLow = PowerOf(BoundOf(y, bits, false), n, bits, false, stop);
        if (Compare(xHigh, yLow) < 0)
            return -1;
    }
}

} // namespace calc::exact
