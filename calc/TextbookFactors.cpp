#include "calc/TextbookFactors.h"

#include <cmath>

namespace calc {

double TextbookFactor(FactorKind kind, double rate, double periods) {
    // Every power of 1 + i is exp(n · ln(1 + i)): log1p keeps the digits of a small rate
    // that 1 + i would drop, and expm1 those of a power close to 1 in the annuities.
    // No periods is no growth, even where ln(1 + i) is infinite.
    const double growth = periods == 0.0 ? 0.0 : periods * std::log1p(rate);
    switch (kind) {
    case FactorKind::SingleSumFuture:
        return std::exp(growth);
    case FactorKind::SingleSumPresent:
        return std::exp(-growth);
    case FactorKind::AnnuityFuture:
        return rate == 0.0 ? periods : std::expm1(growth) / rate;
    case FactorKind::AnnuityPresent:
        return rate == 0.0 ? periods : -std::expm1(-growth) / rate;
    case FactorKind::ContinuousFuture:
        return std::exp(rate * periods);
    case FactorKind::ContinuousPresent:
        return std::exp(-rate * periods);
    }
    return NAN;
}

} // namespace calc
