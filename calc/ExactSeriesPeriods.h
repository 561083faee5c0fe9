#pragma once

#include "calc/Decimal.h"
#include "calc/ExactSolution.h"
#include "calc/SeriesTarget.h"
#include "calc/Stop.h"

namespace calc {

// The exact number of periods n at which payments of A at r percent per period are worth the
// value, for the inputs as typed: A [(1 + i)^n − 1] / i = FV or A [1 − (1 + i)^−n] / i = PV
// with i = r / 100, that is (1 + i)^n = 1 + T i or (1 + i)^−n = 1 − T i with T = value / A.
// With 1 + i > 0 the left side moves monotonically in n: one real solution where the argument
// is positive, confirmed by exact signs at both ends of its printed interval (ComparePowers
// on n as a fraction). With 1 + i ≤ 0 only whole n give real powers: the whole n that solve
// it, or why none does.
ExactSolution ExactSeriesPeriods(SeriesTarget target, const Decimal& ratePercent,
                                 const Decimal& amount, const Decimal& value,
                                 const Stop& stop = {});

} // namespace calc
