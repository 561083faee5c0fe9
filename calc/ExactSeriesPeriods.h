#pragma once

#include "calc/Decimal.h"
#include "calc/SeriesTarget.h"
#include "calc/Working.h"

namespace calc {

// The exact number of periods n, any real n, at which payments of A at r percent per
// period are worth the value, for the inputs as typed: A [(1 + i)^n − 1] / i = FV or
// A [1 − (1 + i)^−n] / i = PV with i = r / 100. The left side moves monotonically in n,
// so there is one solution where the logarithm of the closed form has a real value and
// none where it has not.
ExactSolution ExactSeriesPeriods(SeriesTarget target, const Decimal& ratePercent,
                                 const Decimal& amount, const Decimal& value);

} // namespace calc
