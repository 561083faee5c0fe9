#include "calc/ExactNumbers.h"

namespace calc::exact {

namespace {

Integer PowerOfTen(long long power) {
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(power));
}

} // namespace

Rational RationalOf(const Decimal& d) {
    Rational value = d.exponent >= 0 ? Rational(Integer(d.digits) * PowerOfTen(d.exponent))
                                     : Rational(Integer(d.digits), PowerOfTen(-d.exponent));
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
    return Real(numerator(x)) / Real(denominator(x));
}

Decimal Rounded(const Real& x, int significant) {
    // In scientific form the precision counts the digits after the point.
    return Decimal::FromScientific(x.str(significant - 1, std::ios_base::scientific));
}

std::string Approximately(const Real& x, int significant) {
    const Decimal d = Rounded(x, significant);
    return Decimal::Make(d.negative, d.digits, d.exponent).text();
}

CertainDigits DigitsWithin(const Real& low, const Real& high, int most) {
    const Real middle = (low + high) / 2;
    const Real width = high - low;
    for (int count = most; count >= 1; --count) {
        Decimal rounded = Rounded(middle, count);
        // Within one unit of the last digit: half a unit from rounding the middle, at most
        // half the width from the middle to the value.
        const Real unit = pow(Real(10), Real(rounded.exponent));
        if (width <= unit)
            return {std::move(rounded), count};
    }
    return {};
}

} // namespace calc::exact

namespace calc::exact {

std::string DigitsNote(int count) {
    return "解的数值只能确定 " + std::to_string(count) +
           " 位有效数字：更多的位取决于超出计算精度的舍入。";
}

void NoteShortened(std::vector<std::string>& notes, const std::string& name,
                   const ExactValue& value) {
    if (value.shortened)
        notes.push_back(name + " 的有效数字多于 " + std::to_string(kMostTypedDigits) +
                        " 位（或绝对值小于 1E-400）：精确解按前 " +
                        std::to_string(kMostTypedDigits) + " 位（或按 0）计算。");
}

} // namespace calc::exact
