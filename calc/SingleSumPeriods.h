#pragma once

#include "calc/Working.h"

namespace calc {

// The number of periods n in which presentValue grows to futureValue at ratePercent per
// period, compounded: n = (ln FV − ln PV) / ln(1 + r/100), the logarithms in double
// precision. A value or base that is not positive has no logarithm, and a rate so small
// that 1 + r/100 is 1 leaves nothing to divide by: both are inputs out of range. It returns its
// outcome with its working.
Computed SingleSumPeriods(float ratePercent, float presentValue, float futureValue);

} // namespace calc
