#pragma once

#include "calc/Outcome.h"

#include <cmath>
#include <cstdint>

namespace calc {

enum class StopTest {
    AtLeast, // stop at the first step whose value is at least the target
    AtMost,  // stop at the first step whose value is at most the target
};

inline constexpr std::int16_t kLastStep = 10000;

// Interpolates linearly between the values of steps k − 1 and k to the height of the
// target: k + (target − atStep) / (atStep − beforeStep) in double precision, rounded to
// single. Equal values leave no line to read, which is reported as no result.
Outcome InterpolateStep(std::int16_t k, float target, float atStep, float beforeStep);

// Tries the steps firstStep, firstStep + 1, … up to kLastStep, stops at the first whose
// value meets the target, and interpolates over it and the step before. valueAt(k) gives
// the single-precision value of step k; it is called for ascending steps and, when the
// very first step meets the target, once more for the step before it. A value that is
// not finite ends the search: single precision cannot hold that sum.
template <class ValueFunction>
Outcome StepSearch(std::int16_t firstStep, float target, StopTest test, ValueFunction&& valueAt) {
    const auto meets = [&](float value) {
        return test == StopTest::AtLeast ? value >= target : value <= target;
    };
    float previous = 0.0f;
    for (std::int16_t k = firstStep; k <= kLastStep; ++k) {
        const float value = valueAt(k);
        if (!std::isfinite(value))
            return Reason::ResultOutOfRange;
        if (meets(value)) {
            if (k == firstStep) {
                previous = valueAt(static_cast<std::int16_t>(k - 1));
                if (!std::isfinite(previous))
                    return Reason::ResultOutOfRange;
            }
            return InterpolateStep(k, target, value, previous);
        }
        previous = value;
    }
    return Reason::NoResultInRange;
}

} // namespace calc
