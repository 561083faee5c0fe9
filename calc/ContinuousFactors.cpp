#include "calc/ContinuousFactors.h"

#include <cmath>

namespace calc {

namespace {

// e^exponent is never 0: a 0 from the exponential is a factor too small to hold.
Outcome ExponentialFactor(double exponent) {
    const double factor = std::exp(exponent);
    if (factor == 0.0)
        return Reason::ResultOutOfRange;
    return SingleResult(factor);
}

} // namespace

Outcome ContinuousFutureFactor(float rate, float periods) {
    return ExponentialFactor(static_cast<double>(rate) * periods);
}

Outcome ContinuousPresentFactor(float rate, float periods) {
    return ExponentialFactor(static_cast<double>(-rate) * periods);
}

} // namespace calc
