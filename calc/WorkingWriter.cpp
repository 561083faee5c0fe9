#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

// On success the value becomes the result. Otherwise the reason is kept, a result out of range
// carries its value unless that value is NaN, and every other reason is recorded as an input out
// of range.
Outcome Recorder::finish(double value, const Outcome& outcome) {
    if (outcome.ok()) {
        working_.result = value;
    } else {
        working_.reason = outcome.reason();
        working_.why =
            outcome.reason() == Reason::ResultOutOfRange && !std::isnan(value)
                ? Why{WhyNoResult::ResultOutOfRange, {value}}
                : Why{outcome.reason() == Reason::ResultOutOfRange ? WhyNoResult::ResultOutOfRange
                                                                   : WhyNoResult::InputOutOfRange,
                      {}};
    }
    return outcome;
}

} // namespace calc
