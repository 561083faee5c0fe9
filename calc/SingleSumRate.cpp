#include "calc/SingleSumRate.h"

#include <cmath>

namespace calc {

Outcome SingleSumRate(float present, float future, float periods) {
    if (present == 0.0f || periods == 0.0f)
        return Reason::InputOutOfRange;
    const double quotient = static_cast<double>(future) / static_cast<double>(present);
    const double exponent = 1.0 / static_cast<double>(periods);
    if (quotient < 0.0 && std::trunc(exponent) != exponent)
        return Reason::InputOutOfRange;
    if (quotient == 0.0 && exponent < 0.0)
        return Reason::InputOutOfRange;
    return SingleResult(100.0 * (std::pow(quotient, exponent) - 1.0));
}

} // namespace calc
