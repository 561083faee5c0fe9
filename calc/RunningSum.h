#pragma once

#include <cmath>
#include <limits>

namespace calc {

// Half the distance from a single-precision sum to the next single away from zero: a
// term of the sum's sign smaller than this leaves the sum unchanged when added, under
// rounding to nearest.
inline double HalfSpacingAwayFromZero(float sum) {
    const float magnitude = std::fabs(sum);
    if (magnitude < std::numeric_limits<float>::min())
        return std::ldexp(1.0, -150); // half the spacing of denormals
    return std::ldexp(1.0, std::ilogb(magnitude) - 24);
}

// The running sum of terms 1 … count: single precision, from 0, in ascending order,
// rounded after each addition. Every term carries the same sign (or is 0), so the sum
// only moves away from 0. Two facts let the loop end early with the very value the whole
// loop would reach: an infinite sum stays infinite; and when the terms never grow in
// magnitude, once one is below half the spacing of singles at the sum, neither it nor any
// later term can change the sum.
template <class Term> float SumOfTerms(int count, Term termAt, bool termsNeverGrow) {
    float sum = 0.0f;
    for (int j = 1; j <= count; ++j) {
        const float term = termAt(j);
        if (termsNeverGrow && std::fabs(static_cast<double>(term)) < HalfSpacingAwayFromZero(sum))
            break;
        sum += term;
        if (std::isinf(sum))
            break;
    }
    return sum;
}

} // namespace calc
