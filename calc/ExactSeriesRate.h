#pragma once

#include "calc/Decimal.h"
#include "calc/ExactSolution.h"
#include "calc/SeriesTarget.h"
#include "calc/Stop.h"

#include <vector>

namespace calc {

// The exact solutions of the rate searches' equations, for the inputs as typed, in percent
// per period, over every rate above −100 %. Every root is confirmed by exact signs at both
// ends of an interval within one unit of its last printed digit.

// n equal amounts A worth the value: Σ A (1 + i)^−j = PV or Σ A (1 + i)^j = FV over
// j = 1 … n. For n ≥ 1 the sum moves monotonically from 0 to infinity in the rate, so
// there is exactly one solution where A and the value have one sign, and none otherwise.
// The signs are decided on exact bounds of the powers of 1 + i (ComparePowers).
ExactSolution ExactEqualSeriesRate(SeriesTarget target, int periods, const Decimal& amount,
                                   const Decimal& value, const Stop& stop = {});

// The amounts a_1 … a_n worth the value: Σ a_j (1 + i)^−j = PV, or Σ a_j (1 + i)^(n − j + 1)
// = FV. Multiplied by a power of 1 + i it is a polynomial equation in the rate i itself,
// whose roots on i > 0 and on −1 < i < 0 are counted by Sturm sequences; i = 0 is tried
// exactly. Roots near 0 keep their relative precision.
ExactSolution ExactUnequalSeriesRate(SeriesTarget target, const std::vector<Decimal>& amounts,
                                     const Decimal& value, const Stop& stop = {});

} // namespace calc
