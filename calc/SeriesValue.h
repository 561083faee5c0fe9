#pragma once

#include "calc/SeriesTarget.h"

#include <cmath>

namespace calc {

// The value of n payments of 1 at the rate i per period, in double precision and for any
// real n: discounted to the start, [1 − (1 + i)^−n] / i; accumulated to the last payment,
// [(1 + i)^n − 1] / i; n itself without interest. Every power of 1 + i is
// exp(n · ln(1 + i)): log1p keeps the digits of a small rate that 1 + i would drop, and
// expm1 those of a power close to 1. No payments are worth 0, even where ln(1 + i) is
// infinite.
inline double PaymentsOfOne(SeriesTarget target, double i, double n) {
    if (i == 0.0 || n == 0.0)
        return n;
    const double growth = std::log1p(i);
    if (target == SeriesTarget::FutureValue)
        return std::expm1(n * growth) / i;
    return -std::expm1(-n * growth) / i;
}

} // namespace calc
