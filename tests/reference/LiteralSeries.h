#pragma once

#include "calc/Outcome.h"
#include "calc/StepSearch.h"

#include <cstdint>
#include <functional>

// The series searches evaluated literally: every sum afresh, term by term, and the step
// before the stop evaluated once more. Slow, and kept only to prove the production
// evaluation gives the same bits.
namespace literal {

float EqualSeriesPresentSum(float amount, std::int16_t periods, std::int16_t step);
float EqualSeriesFutureSum(float amount, std::int16_t periods, std::int16_t step);

calc::Outcome StepSearch(std::int16_t firstStep, float target, calc::StopTest test,
                         const std::function<float(std::int16_t)>& valueAt);

calc::Outcome EqualSeriesRateFromPresent(float amount, std::int16_t periods, float present);
calc::Outcome EqualSeriesRateFromFuture(float amount, std::int16_t periods, float future);

// The periods of an equal series from its present value, every sum of the scan afresh.
calc::Outcome SeriesPeriodsFromPresentValue(double presentValue, double ratePercent, double amount);

} // namespace literal
