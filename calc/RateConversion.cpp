#include "calc/RateConversion.h"

#include <cmath>

namespace calc {

namespace {

bool isWhole(double x) {
    return std::trunc(x) == x;
}

} // namespace

Outcome EffectiveAnnualRate(float nominal, float periodsPerYear) {
    const double m = periodsPerYear;
    if (m == 0.0)
        return Reason::InputOutOfRange;
    const double base = static_cast<double>(nominal) / 100.0 / m + 1.0;
    if (base < 0.0 && !isWhole(m))
        return Reason::InputOutOfRange;
    if (base == 0.0 && m < 0.0)
        return Reason::InputOutOfRange;
    return SingleResult(100.0 * (std::pow(base, m) - 1.0));
}

Outcome NominalRate(float effective, float periodsPerYear) {
    const double m = periodsPerYear;
    if (m == 0.0)
        return Reason::InputOutOfRange;
    const double growth = static_cast<double>(effective) / 100.0 + 1.0;
    if (growth <= 0.0)
        return Reason::InputOutOfRange;
    // The periodic growth factor stays in double precision up to the final product.
    const double x = std::exp(std::log(growth) / m);
    return SingleResult(100.0 * m * (x - 1.0));
}

} // namespace calc
