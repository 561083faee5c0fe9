#pragma once

// The number types of the exact solutions: integers and fractions without rounding, and a
// 100-digit binary float for the transcendental functions and first estimates of roots.

#include "calc/Decimal.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <optional>

namespace calc::exact {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;
using Real = boost::multiprecision::cpp_bin_float_100;

// Typed digits beyond this many are not taken into the exact arithmetic: a root's twelve
// printed digits never depend on them, while a pasted page of digits would make the exact
// polynomial arithmetic crawl. Magnitudes below 10^kSmallestPower count as 0.
inline constexpr std::size_t kMostTypedDigits = 60;
inline constexpr long long kSmallestPower = -400;

// A typed number as an exact fraction, and whether some of its digits were left out.
struct ExactValue {
    Rational value;
    bool shortened = false;
};
ExactValue ExactOf(const Decimal& typed);

// A decimal as a fraction, the exact value of a binary float, and the float nearest a fraction.
Rational RationalOf(const Decimal& d);
Rational RationalOf(const Real& x);
Real RealOf(const Rational& x);
// The float nearest a whole number, as Real(x) rounds it, in time linear in its digits: the
// conversion itself takes time quadratic in them, long for tens of thousands of digits.
Real RealOf(const Integer& x);

// x rounded to `significant` digits, halves away from 0, exactly: every digit of the
// result is kept, trailing zeros too ("80000.00" at seven digits). Zero stays 0.
Decimal RoundedToDigits(const Rational& x, int significant);

// x itself as a decimal, where it has one of at most `most` significant digits.
std::optional<Decimal> ShortDecimalOf(const Rational& x, int most);

// One unit of the last digit of d: 10^exponent.
Rational UnitOfLastDigit(const Decimal& d);

} // namespace calc::exact
