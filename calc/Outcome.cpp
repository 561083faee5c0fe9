/*
 * Rounds a double-precision result to single precision, or returns the Reason it cannot be shown.
 */
#include "calc/Outcome.h"

#include <cmath>
#include <limits>

namespace calc {

Outcome SingleResult(double x) {
    if (std::isnan(x))
        return Reason::InputOutOfRange;
    const float single = static_cast<float>(x);
    if (std::isinf(single))
        return Reason::ResultOutOfRange;
    // A non-zero double that rounds to a subnormal or to zero is rejected, but an exact zero
    // passes.
    if (x != 0.0 && std::fabs(single) < std::numeric_limits<float>::min())
        return Reason::ResultOutOfRange;
    return single;
}

} // namespace calc
