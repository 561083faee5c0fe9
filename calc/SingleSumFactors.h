#pragma once

#include "calc/Working.h"

namespace calc {

enum class Interest { Simple, Compound };

// The factors of a single sum for a rate in percent per period and a number of periods,
// both as held. Simple interest works from rate × periods in double precision; compound
// interest passes the rate through single precision as a fraction and uses FutureValue
// and PresentValue, so 10 % over 10 periods gives 2.5937426, not 2.593742. It returns its outcome
// with its working.
Computed SingleSumFutureFactor(Interest interest, float ratePercent, float periods);
Computed SingleSumPresentFactor(Interest interest, float ratePercent, float periods);

} // namespace calc
