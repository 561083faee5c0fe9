#pragma once

#include "calc/Working.h"

namespace calc {

// The factors of an annuity of one per period, for a rate in percent per period and a
// number of periods as held. Inside, i = r / 100 is formed in double precision from the
// single-precision rate, every power is a real power in double precision, and only the
// final factor is rounded to single precision. A rate of 0 leaves 0 / 0. Each returns its
// outcome with its working: the numbers, the result or the reason.

// ((1 + i)^n − 1) / i
Computed OrdinaryAnnuityFutureFactor(float ratePercent, float periods);
// ((1 + i)^(n + 1) − 1) / i − 1
Computed AnnuityDueFutureFactor(float ratePercent, float periods);
// (1 − (1 + i)^(−n)) / i
Computed OrdinaryAnnuityPresentFactor(float ratePercent, float periods);
// (1 − (1 + i)^(−n + 1)) / i + 1
Computed AnnuityDuePresentFactor(float ratePercent, float periods);
// 100 / r, the quotient of the percent value itself
Computed PerpetuityPresentFactor(float ratePercent);
// (1 − (1 + i)^(−n)) / i × (1 + i)^(−m): n periods of payment after m deferred periods
Computed DeferredAnnuityPresentFactor(float ratePercent, float periods, float deferredPeriods);

} // namespace calc
