#include "calc/AnnuityFactors.h"

#include "calc/Percent.h"
#include "calc/RealPower.h"

#include <cmath>
#include <initializer_list>

namespace calc {

namespace {

// Whether every power of 1 + i the formula takes has a real value, and the division by i
// has a divisor.
bool InDomain(double i, std::initializer_list<double> exponents) {
    if (i == 0.0)
        return false;
    for (double exponent : exponents)
        if (!HasRealPower(1.0 + i, exponent))
            return false;
    return true;
}

} // namespace

Outcome OrdinaryAnnuityFutureFactor(float ratePercent, float periods) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods;
    if (!InDomain(i, {n}))
        return Reason::InputOutOfRange;
    return SingleResult((std::pow(1.0 + i, n) - 1.0) / i);
}

Outcome AnnuityDueFutureFactor(float ratePercent, float periods) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods;
    if (!InDomain(i, {n + 1.0}))
        return Reason::InputOutOfRange;
    return SingleResult((std::pow(1.0 + i, n + 1.0) - 1.0) / i - 1.0);
}

Outcome OrdinaryAnnuityPresentFactor(float ratePercent, float periods) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods;
    if (!InDomain(i, {-n}))
        return Reason::InputOutOfRange;
    return SingleResult((1.0 - std::pow(1.0 + i, -n)) / i);
}

Outcome AnnuityDuePresentFactor(float ratePercent, float periods) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods;
    if (!InDomain(i, {-n + 1.0}))
        return Reason::InputOutOfRange;
    return SingleResult((1.0 - std::pow(1.0 + i, -n + 1.0)) / i + 1.0);
}

Outcome PerpetuityPresentFactor(float ratePercent) {
    if (ratePercent == 0.0f)
        return Reason::InputOutOfRange;
    return SingleResult(100.0 / ratePercent);
}

Outcome DeferredAnnuityPresentFactor(float ratePercent, float periods, float deferredPeriods) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods, m = deferredPeriods;
    if (!InDomain(i, {-n, -m}))
        return Reason::InputOutOfRange;
    // No periods of payment leave nothing to discount, however far the deferral.
    if (n == 0.0)
        return 0.0f;
    const double annuity = (1.0 - std::pow(1.0 + i, -n)) / i;
    const double discount = std::pow(1.0 + i, -m);
    // Either part beyond double range, or a discount that vanished, leaves the product
    // without a value single precision could show.
    if (!std::isfinite(annuity) || !std::isfinite(discount) || discount == 0.0)
        return Reason::ResultOutOfRange;
    return SingleResult(annuity * discount);
}

} // namespace calc
