#pragma once

#include "calc/Working.h"

namespace calc {

// The effective annual rate, in percent, of a nominal rate j in percent shared by m
// compounding periods a year: 100 × ((1 + j / 100 / m)^m − 1), through a real power.
// m need not be whole; a base with no real power for m is reported as out of range.
// It returns its outcome with its working.
Computed EffectiveAnnualRate(float nominalPercent, float periodsPerYear);

// The nominal rate, in percent, that compounded m times a year gives the effective
// annual rate e in percent: 100 × m × (exp(ln(e / 100 + 1) / m) − 1). An effective
// rate at or below −100 has no logarithm and is reported as out of range.
Computed NominalRate(float effectivePercent, float periodsPerYear);

} // namespace calc
