#pragma once

#include "calc/Outcome.h"
#include "calc/StepSearch.h"

#include <cstdint>
#include <functional>

// The series searches evaluated literally: every sum afresh, term by term, and the step
// before the stop evaluated once more. Slow, and kept only to prove that the production
// evaluation gives the same bits, and to measure how much faster it is.
namespace literal {

float EqualSeriesPresentValueAt(std::int16_t step, std::int16_t periods, float amount);
float EqualSeriesFutureValueAt(std::int16_t step, std::int16_t periods, float amount);

calc::Outcome StepSearch(std::int16_t firstStep, float target, calc::StopTest test,
                         const std::function<float(std::int16_t)>& valueAt);

calc::Outcome EqualSeriesRateFromPresentValue(std::int16_t periods, float amount,
                                              float presentValue);
calc::Outcome EqualSeriesRateFromFutureValue(std::int16_t periods, float amount, float futureValue);

// The periods of an equal series from its present or future value, every sum of the scan
// afresh. The inputs must be those the production search goes on to scan with: an amount
// other than 0, a quotient of 0 or more, and no rate of −100 % from the present value.
calc::Outcome SeriesPeriodsFromPresentValue(double ratePercent, double amount, double presentValue);
calc::Outcome SeriesPeriodsFromFutureValue(double ratePercent, double amount, double futureValue);

} // namespace literal
