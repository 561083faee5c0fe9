#include "calc/RateConversion.h"

#include "calc/RealPower.h"

#include <cmath>

namespace calc {

Outcome EffectiveAnnualRate(float nominalPercent, float periodsPerYear) {
    const double m = periodsPerYear;
    if (m == 0.0)
        return Reason::InputOutOfRange;
    const double base = static_cast<double>(nominalPercent) / 100.0 / m + 1.0;
    if (!HasRealPower(base, m))
        return Reason::InputOutOfRange;
    return SingleResult(100.0 * (std::pow(base, m) - 1.0));
}

Outcome NominalRate(float effectivePercent, float periodsPerYear) {
    const double m = periodsPerYear;
    if (m == 0.0)
        return Reason::InputOutOfRange;
    const double growth = static_cast<double>(effectivePercent) / 100.0 + 1.0;
    if (growth <= 0.0)
        return Reason::InputOutOfRange;
    // The periodic growth factor stays in double precision up to the final product.
    const double x = std::exp(std::log(growth) / m);
    return SingleResult(100.0 * m * (x - 1.0));
}

} // namespace calc
