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

// The reading of the line through (k − 1, beforeStep) and (k, atStep) at the height of the
// target, in double precision: k + (target − atStep) / (atStep − beforeStep). The values
// must differ.
inline double StepReading(std::int16_t k, float target, float atStep, float beforeStep) {
    const double t = target, s = atStep, before = beforeStep;
    return k + (t - s) / (s - before);
}

// Interpolates linearly between the values of steps k − 1 and k to the height of the
// target (StepReading), rounded to single. Equal values leave no line to read, which is
// reported as no result.
Outcome InterpolateStep(std::int16_t k, float target, float atStep, float beforeStep);

// Where a scan of the steps ended.
struct SearchEnd {
    enum class Kind {
        Met,       // step met the target; beforeStep is the value of the step before it
        NotFinite, // step gave a value single precision cannot hold
        Exhausted, // no step up to kLastStep met the target
    };
    Kind kind = Kind::Exhausted;
    std::int16_t step = kLastStep;
    float atStep = 0.0f;
    float beforeStep = 0.0f;
};

// The outcome of a scan: the interpolation over the step that met the target, or the
// reason there is none.
Outcome OutcomeOf(const SearchEnd& end, float target);

// Watches nothing: the scan of a press that records no working.
struct NoStepObserver {
    void operator()(std::int16_t, float) const {}
};

// Tries the steps firstStep, firstStep + 1, … up to kLastStep and stops at the first whose
// value meets the target. valueAt(k) gives the single-precision value of step k; it is
// called for ascending steps and, when the very first step meets the target, once more
// for the step before it. A value that is not finite ends the scan: single precision
// cannot hold that sum. observe(k, value) sees every value in the order it was computed.
template <class ValueFunction, class Observer>
SearchEnd ScanSteps(std::int16_t firstStep, float target, StopTest test, ValueFunction&& valueAt,
                    Observer&& observe) {
    const auto meets = [&](float value) {
        return test == StopTest::AtLeast ? value >= target : value <= target;
    };
    float previous = 0.0f;
    for (std::int16_t k = firstStep; k <= kLastStep; ++k) {
        const float value = valueAt(k);
        observe(k, value);
        if (!std::isfinite(value))
            return {SearchEnd::Kind::NotFinite, k, value, previous};
        if (meets(value)) {
            if (k == firstStep) {
                const auto before = static_cast<std::int16_t>(k - 1);
                previous = valueAt(before);
                observe(before, previous);
                if (!std::isfinite(previous))
                    return {SearchEnd::Kind::NotFinite, before, previous, previous};
            }
            return {SearchEnd::Kind::Met, k, value, previous};
        }
        previous = value;
    }
    return {SearchEnd::Kind::Exhausted, kLastStep, previous, previous};
}

// The scan, then the interpolation over the step that met the target and the step before.
template <class ValueFunction>
Outcome StepSearch(std::int16_t firstStep, float target, StopTest test, ValueFunction&& valueAt) {
    return OutcomeOf(ScanSteps(firstStep, target, test, valueAt, NoStepObserver{}), target);
}

} // namespace calc
