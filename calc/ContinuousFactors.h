#pragma once

#include "calc/Outcome.h"
#include "calc/Working.h"

namespace calc {

// The factors of continuous compounding, e^(r × n) and e^((−r) × n), the rate used as
// typed (not divided by 100) and the product formed in double precision from the held
// values. Beyond r × n of about 88.72 the future factor overflows single precision; beyond
// about 87.34 the present factor falls below its smallest normal number. Where working is
// given, it receives the formula, the numbers and the result or the reason.
Outcome ContinuousFutureFactor(float rate, float periods, Working* working = nullptr);
Outcome ContinuousPresentFactor(float rate, float periods, Working* working = nullptr);

} // namespace calc
