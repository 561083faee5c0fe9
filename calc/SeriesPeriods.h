#pragma once

#include "calc/Decimal.h"
#include "calc/Outcome.h"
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
// Where working is given, it receives the steps around the target, the interpolation, the
// exact number of periods of the same equation for the values as typed, its closed form and
// the chart; the outcome is the same either way. The three-argument forms record nothing; they are
// overloads rather than a default argument so that the searches can still be passed
// around as functions of three numbers.
Outcome SeriesPeriodsFromFutureValue(const Typed<double>& ratePercent, const Typed<double>& amount,
                                     const Typed<double>& futureValue, Working* working);
inline Outcome SeriesPeriodsFromFutureValue(double ratePercent, double amount, double futureValue) {
    return SeriesPeriodsFromFutureValue(Typed<double>(ratePercent), Typed<double>(amount),
                                        Typed<double>(futureValue), nullptr);
}

// As SeriesPeriodsFromFutureValue for the present value of k payments: the sums of
// (1 + a)^(−j), j = 1 … k, against T = presentValue / amount. A rate of −100 % has no
// present value (zero to a negative power) and is an input out of range.
Outcome SeriesPeriodsFromPresentValue(const Typed<double>& ratePercent, const Typed<double>& amount,
                                      const Typed<double>& presentValue, Working* working);
inline Outcome SeriesPeriodsFromPresentValue(double ratePercent, double amount,
                                             double presentValue) {
    return SeriesPeriodsFromPresentValue(Typed<double>(ratePercent), Typed<double>(amount),
                                         Typed<double>(presentValue), nullptr);
}

} // namespace calc
