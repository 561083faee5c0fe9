#pragma once

#include "calc/Outcome.h"
#include "calc/Working.h"

namespace calc {

// The factors of an annuity of one per period, for a rate in percent per period and a
// number of periods as held. Inside, i = r / 100 is formed in double precision from the
// single-precision rate, every power is a real power in double precision, and only the
// final factor is rounded to single precision. A rate of 0 leaves 0 / 0. Where working is
// given, it receives the formula, the numbers and the result or the reason.

// ((1 + i)^n − 1) / i
Outcome OrdinaryAnnuityFutureFactor(float ratePercent, float periods, Working* working = nullptr);
// ((1 + i)^(n + 1) − 1) / i − 1
Outcome AnnuityDueFutureFactor(float ratePercent, float periods, Working* working = nullptr);
// (1 − (1 + i)^(−n)) / i
Outcome OrdinaryAnnuityPresentFactor(float ratePercent, float periods, Working* working = nullptr);
// (1 − (1 + i)^(−n + 1)) / i + 1
Outcome AnnuityDuePresentFactor(float ratePercent, float periods, Working* working = nullptr);
// 100 / r, the quotient of the percent value itself
Outcome PerpetuityPresentFactor(float ratePercent, Working* working = nullptr);
// (1 − (1 + i)^(−n)) / i × (1 + i)^(−m): n periods of payment after m deferred periods
Outcome DeferredAnnuityPresentFactor(float ratePercent, float periods, float deferredPeriods,
                                     Working* working = nullptr);

} // namespace calc
