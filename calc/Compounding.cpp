/*
 * PresentValue calls FutureValue with the periods negated, so both share its double-precision
 * power and single-precision result.
 */
#include "calc/Compounding.h"

#include <cmath>

namespace calc {

float FutureValue(float rate, float periods, float amount) {
    const double base = 1.0 + static_cast<double>(rate);
    return static_cast<float>(amount * std::pow(base, static_cast<double>(periods)));
}

float PresentValue(float rate, float periods, float amount) {
    return FutureValue(rate, -periods, amount);
}

} // namespace calc
