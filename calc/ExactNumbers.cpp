#include "calc/ExactNumbers.h"

namespace calc::exact {

namespace {

Integer PowerOfTen(long long power) {
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(power));
}

Rational TenTo(long long power) {
    return power >= 0 ? Rational(PowerOfTen(power)) : Rational(Integer(1), PowerOfTen(-power));
}

// ⌊log10 x⌋ for x > 0.
long long DecimalExponent(const Rational& x) {
    using boost::multiprecision::msb;
    // log10 2 ≈ 0.30103 gives a guess within one; the comparisons settle it.
    long long e = static_cast<long long>(
        (static_cast<double>(msb(numerator(x))) - static_cast<double>(msb(denominator(x)))) *
        0.30102999566398);
    while (TenTo(e) > x)
        --e;
    while (TenTo(e + 1) <= x)
        ++e;
    return e;
}

} // namespace

Rational RationalOf(const Decimal& d) {
    Rational value = Integer(d.digits) * TenTo(d.exponent);
    return d.negative ? Rational(-value) : value;
}

ExactValue ExactOf(const Decimal& typed) {
    ExactValue exact;
    Decimal kept = typed;
    if (kept.digits.size() > kMostTypedDigits) {
        kept.exponent += static_cast<long long>(kept.digits.size() - kMostTypedDigits);
        kept.digits.resize(kMostTypedDigits);
        exact.shortened = true;
    }
    const long long leading = kept.exponent + static_cast<long long>(kept.digits.size());
    if (!kept.isZero() && leading < kSmallestPower) {
        exact.shortened = true;
        return exact;
    }
    exact.value = RationalOf(kept);
    return exact;
}

Rational RationalOf(const Real& x) {
    if (x == 0)
        return Rational(0);
    int power = 0;
    const Real fraction = frexp(x, &power);
    // Every bit of the fraction stands above 2^−kBits, so the scaled fraction is whole.
    constexpr int kBits = std::numeric_limits<Real>::digits + 8;
    const Integer whole = static_cast<Integer>(ldexp(fraction, kBits));
    const int shift = power - kBits;
    if (shift >= 0)
        return Rational(whole << shift);
    return Rational(whole, Integer(1) << -shift);
}

Real RealOf(const Rational& x) {
    return RealOf(numerator(x)) / RealOf(denominator(x));
}

Real RealOf(const Integer& x) {
    // The float's bits, a guard bit and a sticky bit (any bit below them set) round to
    // nearest as the whole number does.
    constexpr unsigned kKept = std::numeric_limits<Real>::digits + 2;
    const Integer size = abs(x);
    if (size == 0 || msb(size) < kKept)
        return Real(x);
    const unsigned shift = static_cast<unsigned>(msb(size)) + 1 - kKept;
    Integer top = size >> shift;
    if (lsb(size) < shift)
        top |= 1;
    const Real rounded = ldexp(Real(top), static_cast<int>(shift));
    return x < 0 ? Real(-rounded) : rounded;
}

Decimal RoundedToDigits(const Rational& x, int significant) {
    if (x == 0)
        return Decimal{};
    const bool negative = x < 0;
    const Rational size = negative ? Rational(-x) : x;
    long long last = DecimalExponent(size) - significant + 1; // the power of the last digit
    const Rational scaled = size / TenTo(last);
    // Half away from zero: ⌊scaled + 1/2⌋.
    Integer digits = numerator(scaled + Rational(1, 2)) / denominator(scaled + Rational(1, 2));
    if (digits == PowerOfTen(significant)) { // 9.99… rounded up to 10.0…
        digits /= 10;
        ++last;
    }
    return Decimal{negative, digits.str(), last};
}

std::optional<Decimal> ShortDecimalOf(const Rational& x, int most) {
    if (x == 0)
        return Decimal{};
    // A decimal's bottom is 2^a 5^b; then x × 10^max(a, b) is whole.
    Integer bottom = denominator(x);
    long long places = 0;
    for (; bottom % 10 == 0; bottom /= 10)
        ++places;
    int twos = 0, fives = 0;
    for (; bottom % 2 == 0; bottom /= 2)
        ++twos;
    for (; bottom % 5 == 0; bottom /= 5)
        ++fives;
    if (bottom != 1)
        return std::nullopt;
    places += std::max(twos, fives);
    const Rational whole = (x < 0 ? Rational(-x) : x) * TenTo(places);
    const Decimal d = Decimal::Make(x < 0, numerator(whole).str(), -places);
    if (static_cast<int>(d.digits.size()) > most)
        return std::nullopt;
    return d;
}

Rational UnitOfLastDigit(const Decimal& d) {
    return TenTo(d.exponent);
}

} // namespace calc::exact
