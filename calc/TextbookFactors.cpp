#include "calc/TextbookFactors.h"

#include "calc/SeriesValue.h"

#include <cmath>

namespace calc {

double TextbookFactor(FactorKind kind, double rate, double periods) {
    // Every power of 1 + i is exp(n · ln(1 + i)), as in the annuities (PaymentsOfOne): log1p
    // keeps the digits of a small rate that 1 + i would drop. No periods is no growth, even
    // where ln(1 + i) is infinite.
    const double growth = periods == 0.0 ? 0.0 : periods * std::log1p(rate);
    switch (kind) {
    case FactorKind::SingleSumFuture:
        return std::exp(growth);
    case FactorKind::SingleSumPresent:
        return std::exp(-growth);
    case FactorKind::AnnuityFuture:
        return PaymentsOfOne(SeriesTarget::FutureValue, rate, periods);
    case FactorKind::AnnuityPresent:
        return PaymentsOfOne(SeriesTarget::PresentValue, rate, periods);
    case FactorKind::ContinuousFuture:
        return std::exp(rate * periods);
    case FactorKind::ContinuousPresent:
        return std::exp(-rate * periods);
    }
    return NAN;
}

} // namespace calc
