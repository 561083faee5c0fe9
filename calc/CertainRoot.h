#pragma once

#include "calc/ExactNumbers.h"
#include "calc/Stop.h"

#include <functional>
#include <optional>

namespace calc::exact {

// The sign of an equation's left side minus its right side at a point, decided exactly:
// −1, 0 or +1. Between the ends of a bracket it changes sign at the one root only.
using SignFunction = std::function<int(const Rational&)>;

// An interval known to hold one root: the sign function has one sign at `low` and the other
// at `high`, or the two ends are one point where it is 0.
struct Bracket {
    Rational low;
    Rational high;
    int lowSign = 0;
    int highSign = 0;
};

// A root to print, and the interval its signs confirm.
struct CertainRoot {
    // The root itself where it is a decimal of at most twelve significant digits (trailing
    // zeros dropped); otherwise its twelve-digit rounding, trailing zeros kept, within one
    // unit of its last digit of the root.
    Decimal value;
    bool exact = false;
    Rational low, high; // the root lies here, inside value ± one unit of its last digit
};

inline constexpr int kPrintedDigits = 12;

// Narrows the bracket around the estimate until the signs at both ends of value ± one unit
// confirm the rounding, trying on the way whether a shorter decimal (0, "10", "10.5") is the
// root itself. Asks `sign` at a few points where the estimate is good, and bisects where it
// is not.
CertainRoot CertainRootIn(Bracket bracket, const Real& estimate, const SignFunction& sign,
                          const Stop& stop);

} // namespace calc::exact

namespace calc::exact {

// A bracket around an estimate of the one root of a sign function that changes sign once,
// from leftSign below the root to −leftSign above it: the estimate ± a radius that grows
// until the signs say so. The function is never asked at or below `lowest`, an open end of
// its domain, where there is one.
Bracket BracketAround(const Rational& estimate, int leftSign, const SignFunction& sign,
                      const std::optional<Rational>& lowest, const Stop& stop);

} // namespace calc::exact
