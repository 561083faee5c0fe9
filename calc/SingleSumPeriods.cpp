#include "calc/SingleSumPeriods.h"

#include <cmath>

namespace calc {

Outcome SingleSumPeriods(float ratePercent, float presentValue, float futureValue) {
    const double base = 1.0 + static_cast<double>(ratePercent) / 100.0;
    if (presentValue <= 0.0f || base <= 0.0 || futureValue <= 0.0f)
        return Reason::InputOutOfRange;
    const double lnPresent = std::log(static_cast<double>(presentValue));
    const double lnBase = std::log(base);
    const double lnFuture = std::log(static_cast<double>(futureValue));
    if (lnBase == 0.0)
        return Reason::InputOutOfRange;
    return SingleResult((lnFuture - lnPresent) / lnBase);
}

} // namespace calc
