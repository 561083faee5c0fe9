#pragma once

#include <cmath>

namespace calc {

// Whether base^exponent has a real value: a negative base only for a whole exponent, and
// a zero base only for an exponent of 0 or more (a negative one divides by zero).
inline bool HasRealPower(double base, double exponent) {
    if (base > 0.0)
        return true;
    if (base == 0.0)
        return exponent >= 0.0;
    return std::trunc(exponent) == exponent;
}

} // namespace calc
