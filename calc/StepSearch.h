#pragma once

#include "calc/Outcome.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace calc {

enum class StopTest {
    AtLeast, // stop at the first step whose value is at least the target
    AtMost,  // stop at the first step whose value is at most the target
};

inline constexpr std::int16_t kLastStep = 10000;

// Where a scan of the steps starts, the target it aims at and when it stops.
struct Scan {
    std::int16_t firstStep = 1;
    float target = 0.0f;
    StopTest test = StopTest::AtLeast;
};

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

// The reading of a scan that met its target: the line through (k − 1, beforeStep) and
// (k, atStep) at the height of the target, in double precision,
// k + (target − atStep) / (atStep − beforeStep). Nothing where the scan met nothing, or
// where the two values are equal and leave no line to read.
std::optional<double> ReadingOf(const SearchEnd& end, float target);

// The outcome of a scan: its reading rounded to single precision, or the reason there is
// none.
Outcome OutcomeOf(const SearchEnd& end, const std::optional<double>& reading);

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
    const SearchEnd end = ScanSteps(firstStep, target, test, valueAt, NoStepObserver{});
    return OutcomeOf(end, ReadingOf(end, target));
}
template <class ValueFunction> Outcome StepSearch(const Scan& scan, ValueFunction&& valueAt) {
    return StepSearch(scan.firstStep, scan.target, scan.test, valueAt);
}

} // namespace calc
