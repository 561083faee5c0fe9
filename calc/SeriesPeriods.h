#pragma once

#include "calc/Decimal.h"
#include "calc/Working.h"

namespace calc {

// The number of end-of-period payments of `amount` at ratePercent per period that
// accumulate to futureValue: the step search over whole numbers of periods k from 1 for
// the first k whose sum of (1 + a)^j, j = 0 … k − 1, is at least T = futureValue / amount,
// read off the line through steps k − 1 and k. T and a = r / 100 are single precision,
// the sums are running single-precision sums.
//
// A negative target is met by no number of periods, since the sums of positive terms
// never fall below 0; it is reported as no result rather than read off the first line.
//
// The working holds the steps around the target, the interpolation, the equation for the
// inputs as typed (its exact solution follows later, CompleteExactly) and the chart.
Computed SeriesPeriodsFromFutureValue(const Typed<double>& ratePercent, const Typed<double>& amount,
                                      const Typed<double>& futureValue);

// As SeriesPeriodsFromFutureValue for the present value of k payments: the sums of
// (1 + a)^(−j), j = 1 … k, against T = presentValue / amount. A rate of −100 % has no
// present value (zero to a negative power) and is an input out of range.
Computed SeriesPeriodsFromPresentValue(const Typed<double>& ratePercent,
                                       const Typed<double>& amount,
                                       const Typed<double>& presentValue);

} // namespace calc
