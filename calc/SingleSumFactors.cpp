#include "calc/SingleSumFactors.h"

#include "calc/Compounding.h"
#include "calc/Percent.h"
#include "calc/RealPower.h"

namespace calc {

namespace {

// 1 + r × n / 100, evaluated in this order in double precision.
double SimpleGrowth(float ratePercent, float periods) {
    return static_cast<double>(ratePercent) * periods / 100.0 + 1.0;
}

// A power of 1 + rate that FutureValue or PresentValue rounded to single precision. Only a
// zero base gives a true 0; from any other base a 0 is a factor too small to hold.
Outcome CompoundResult(double base, float factor) {
    if (factor == 0.0f && base != 0.0)
        return Reason::ResultOutOfRange;
    return SingleResult(factor);
}

} // namespace

Outcome SingleSumFutureFactor(Interest interest, float ratePercent, float periods) {
    if (interest == Interest::Simple)
        return SingleResult(SimpleGrowth(ratePercent, periods));
    const float rate = FractionInSingle(ratePercent);
    const double base = 1.0 + rate;
    if (!HasRealPower(base, periods))
        return Reason::InputOutOfRange;
    return CompoundResult(base, FutureValue(rate, periods, 1.0f));
}

Outcome SingleSumPresentFactor(Interest interest, float ratePercent, float periods) {
    if (interest == Interest::Simple) {
        const double growth = SimpleGrowth(ratePercent, periods);
        if (growth == 0.0)
            return Reason::InputOutOfRange;
        return SingleResult(1.0 / growth);
    }
    const float rate = FractionInSingle(ratePercent);
    const double base = 1.0 + rate;
    if (!HasRealPower(base, -static_cast<double>(periods)))
        return Reason::InputOutOfRange;
    return CompoundResult(base, PresentValue(rate, periods, 1.0f));
}

} // namespace calc
