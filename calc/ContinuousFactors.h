#pragma once

#include "calc/Working.h"

namespace calc {

// The factors of continuous compounding, e^(r × n) and e^((−r) × n), the rate used as
// typed (not divided by 100) and the product formed in double precision from the held
// values. Beyond r × n of about 88.72 the future factor overflows single precision; beyond
// about 87.34 the present factor falls below its smallest normal number. Each returns its
// outcome with its working.
Computed ContinuousFutureFactor(float rate, float periods);
Computed ContinuousPresentFactor(float rate, float periods);

} // namespace calc
