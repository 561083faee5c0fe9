#pragma once

#include <functional>
#include <optional>

namespace calc {

// A root of g near the bracket [x1, x2], in double precision, by Boost.Math's TOMS 748
// bracketing solver. Where g takes the same sign at both ends, the bracket is widened
// step by step on both sides (doubling the step, and halving the distance to `lowest`
// where g is defined only above it) until g changes sign; the first change found, the
// one nearest the bracket, is solved. No change within reach: no root.
std::optional<double> RootNear(const std::function<double(double)>& g, double x1, double x2,
                               double lowest);

} // namespace calc
