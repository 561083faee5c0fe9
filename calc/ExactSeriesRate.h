#pragma once

#include "calc/Decimal.h"
#include "calc/SeriesTarget.h"
#include "calc/Working.h"

#include <vector>

namespace calc {

// The exact solutions of the rate searches' equations, for the inputs as typed, in percent
// per period, over every rate above −100 %.

// n equal amounts A worth the value: Σ A (1 + i)^−j = PV or Σ A (1 + i)^j = FV over
// j = 1 … n. For n ≥ 1 the sum moves monotonically from 0 to infinity in the rate, so
// there is exactly one solution where A and the value have one sign, and none otherwise.
ExactSolution ExactEqualSeriesRate(SeriesTarget target, int periods, const Decimal& amount,
                                   const Decimal& value);

// The amounts a_1 … a_n worth the value: Σ a_j (1 + i)^−j = PV, a polynomial equation in
// v = 1 / (1 + i), or Σ a_j (1 + i)^(n − j + 1) = FV, one in u = 1 + i. Its roots with v
// (or u) above 0 are counted by a Sturm sequence and every one of them is given.
ExactSolution ExactUnequalSeriesRate(SeriesTarget target, const std::vector<Decimal>& amounts,
                                     const Decimal& value);

} // namespace calc
