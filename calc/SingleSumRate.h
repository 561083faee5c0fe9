#pragma once

#include "calc/Working.h"

namespace calc {

// The rate per period, in percent, at which a present value grows into a future value
// over n periods: 100 × ((FV / PV)^(1 / n) − 1). n need not be whole. A negative
// quotient has a real power only for a whole exponent 1 / n; otherwise, and for a zero
// present value or zero periods, the inputs are reported as out of range. It returns its outcome
// with its working.
Computed SingleSumRate(float periods, float presentValue, float futureValue);

} // namespace calc
