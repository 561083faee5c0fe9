#include "calc/SingleSumRate.h"

#include "calc/RealPower.h"

#include <cmath>

namespace calc {

Outcome SingleSumRate(float periods, float presentValue, float futureValue) {
    if (presentValue == 0.0f || periods == 0.0f)
        return Reason::InputOutOfRange;
    const double quotient = static_cast<double>(futureValue) / static_cast<double>(presentValue);
    const double exponent = 1.0 / static_cast<double>(periods);
    if (!HasRealPower(quotient, exponent))
        return Reason::InputOutOfRange;
    return SingleResult(100.0 * (std::pow(quotient, exponent) - 1.0));
}

} // namespace calc
