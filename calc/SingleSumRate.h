#pragma once

#include "calc/Outcome.h"
#include "calc/Working.h"

namespace calc {

// The rate per period, in percent, at which a present value grows into a future value
// over n periods: 100 × ((FV / PV)^(1 / n) − 1). n need not be whole. A negative
// quotient has a real power only for a whole exponent 1 / n; otherwise, and for a zero
// present value or zero periods, the inputs are reported as out of range. Where working
// is given, it receives the formula, the numbers and the result or the reason.
Outcome SingleSumRate(float periods, float presentValue, float futureValue,
                      Working* working = nullptr);

} // namespace calc
