#pragma once

// The number types of the exact solutions: integers and fractions without rounding, and a
// 100-digit binary float for the transcendental functions and the root refinement.

#include "calc/Decimal.h"
#include "calc/Working.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>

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

// The exact value of a binary float, and the float nearest a fraction.
Rational RationalOf(const Real& x);
Real RealOf(const Rational& x);

// The digits of a value known to lie in [low, high], every one right to within one unit
// of the last: `most` significant digits where the interval allows, fewer where it is
// wider. Trailing zeros are kept: they are digits too.
struct CertainDigits {
    Decimal digits;
    int count = 0; // significant digits printed
};
CertainDigits DigitsWithin(const Real& low, const Real& high, int most = 12);

// The shortest decimal of at most `most` significant digits inside [low, high] that
// `isRoot` accepts as exact, if any: "10.5" rather than "10.5000000000".
template <class IsRoot>
std::optional<Decimal> ExactDecimalWithin(const Real& low, const Real& high, IsRoot&& isRoot,
                                          int most = 12);

// A solution known to lie in [low, high], in the unit of the answer: the exact decimal
// where isRoot accepts one, otherwise the digits the interval makes certain (a note says
// so where they are fewer than twelve).
template <class IsRoot>
RealSolution SolutionWithin(const Real& low, const Real& high, int multiplicity, IsRoot&& isRoot,
                            std::vector<std::string>& notes);

// Notes the typed values whose digits the exact arithmetic left out, by name.
void NoteShortened(std::vector<std::string>& notes, const std::string& name,
                   const ExactValue& value);

// A decimal as a fraction.
Rational RationalOf(const Decimal& d);

// The d-significant-digit rounding of x, as a decimal with its trailing zeros kept.
Decimal Rounded(const Real& x, int significant);
// The same without trailing zeros, for a figure that is only approximate: "500", "8.333333".
std::string Approximately(const Real& x, int significant);

template <class IsRoot>
std::optional<Decimal> ExactDecimalWithin(const Real& low, const Real& high, IsRoot&& isRoot,
                                          int most) {
    const Real middle = (low + high) / 2;
    const Rational from = RationalOf(low), to = RationalOf(high);
    for (int count = 1; count <= most; ++count) {
        const Decimal candidate = Rounded(middle, count);
        const Rational value = RationalOf(candidate);
        if (value >= from && value <= to && isRoot(value))
            return Decimal::Make(candidate.negative, candidate.digits, candidate.exponent);
    }
    return std::nullopt;
}

std::string DigitsNote(int count);

template <class IsRoot>
RealSolution SolutionWithin(const Real& low, const Real& high, int multiplicity, IsRoot&& isRoot,
                            std::vector<std::string>& notes) {
    RealSolution solution;
    solution.value = static_cast<double>((low + high) / 2);
    solution.multiplicity = multiplicity;
    if (const std::optional<Decimal> exact = ExactDecimalWithin(low, high, isRoot)) {
        solution.digits = exact->text();
        return solution;
    }
    const CertainDigits certain = DigitsWithin(low, high);
    solution.digits = certain.count > 0 ? certain.digits.text() : "?";
    if (certain.count < 12)
        notes.push_back(DigitsNote(certain.count));
    return solution;
}

} // namespace calc::exact
