#include "calc/TextbookFactors.h"

#include "calc/SeriesValue.h"

#include <algorithm>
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

namespace {

// x as a whole number from lowest to highest, allowing for a value that came through single
// precision; nothing where it is not one.
std::optional<int> Whole(double x, int lowest, int highest) {
    const double nearest = std::round(x);
    if (!(std::fabs(x - nearest) <= 1e-6 * std::max(1.0, std::fabs(x))) || nearest < lowest ||
        nearest > highest)
        return std::nullopt;
    return static_cast<int>(nearest);
}

} // namespace

std::optional<int> TableRateHundredths(double percent) {
    return Whole(percent * 100.0, kTableLowestRate, kTableHighestRate);
}

std::optional<int> TablePeriods(double periods) {
    return Whole(periods, 0, kTableMostPeriods);
}

} // namespace calc
