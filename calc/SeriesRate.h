#pragma once

#include "calc/Decimal.h"
#include "calc/Working.h"

#include <cstdint>
#include <vector>

namespace calc {

// A series of 32767 periods is beyond what a 16-bit term counter can step through: the
// counter would have to pass 32767 to end the sum.
inline constexpr std::int16_t kUnreachableCount = 32767;

// The values of a series of payments at step k, that is at a rate of k percent per
// period. Each is one running single-precision sum from 0 whose terms, in ascending
// order of their index j = 1 … n, are FutureValue/PresentValue results with the rate
// k / 100 and the exponent passed in single precision. Nothing is kept between calls.

// Σ A × (1 + k/100)^(−j) over j = 1 … n; a negative n gives the empty sum 0.
float EqualSeriesPresentValueAt(std::int16_t step, std::int16_t periods, float amount);
// Σ A × (1 + k/100)^j over j = 1 … n: every amount earns at least one period.
float EqualSeriesFutureValueAt(std::int16_t step, std::int16_t periods, float amount);
// Σ a(j) × (1 + k/100)^(−j), with a(j) = amounts[j − 1].
float UnequalSeriesPresentValueAt(std::int16_t step, const std::vector<float>& amounts);
// Σ a(j) × (1 + k/100)^(n − j + 1): the first amount earns n periods, the last one.
float UnequalSeriesFutureValueAt(std::int16_t step, const std::vector<float>& amounts);

// The rate, in percent per period, at which n equal amounts are worth the present value:
// the first step from 1 whose value is at most the target, interpolated over the step
// before. A negative amount with a negative target is searched as the positive pair, so
// that the scan runs towards the target. n = kUnreachableCount is an input out of range.
// The working holds the steps around the target, the interpolation, the equation for the
// inputs as typed (its exact solution follows later, CompleteExactly) and the chart.
Computed EqualSeriesRateFromPresentValue(std::int16_t periods, const Typed<float>& amount,
                                         const Typed<float>& presentValue);
// As above from the future value: steps from 0, the first value at least the target.
Computed EqualSeriesRateFromFutureValue(std::int16_t periods, const Typed<float>& amount,
                                        const Typed<float>& futureValue);

// The rate at which the amounts of an unequal series are worth the present value (steps
// from 1, the first value at most the target) or the future value (steps from 1, the
// first value at least the target). Amounts that are all 0 or negative are worth no
// positive target at any rate, and are reported as having no result. Working as above.
Computed UnequalSeriesRateFromPresentValue(const std::vector<Typed<float>>& amounts,
                                           const Typed<float>& presentValue);
Computed UnequalSeriesRateFromFutureValue(const std::vector<Typed<float>>& amounts,
                                          const Typed<float>& futureValue);

// The same for amounts that are exactly what was typed.
inline Computed UnequalSeriesRateFromPresentValue(const std::vector<float>& amounts,
                                                  const Typed<float>& presentValue) {
    return UnequalSeriesRateFromPresentValue(
        std::vector<Typed<float>>(amounts.begin(), amounts.end()), presentValue);
}
inline Computed UnequalSeriesRateFromFutureValue(const std::vector<float>& amounts,
                                                 const Typed<float>& futureValue) {
    return UnequalSeriesRateFromFutureValue(
        std::vector<Typed<float>>(amounts.begin(), amounts.end()), futureValue);
}

} // namespace calc
