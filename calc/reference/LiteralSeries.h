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

// The periods of an equal series from its present value, every sum of the scan afresh.
calc::Outcome SeriesPeriodsFromPresentValue(double ratePercent, double amount, double presentValue);

} // namespace literal
