#pragma once

namespace calc {

// amount × (1 + rate)^periods: the arguments in single precision, the power and the
// product in double precision, the result rounded to single precision. No checks: an
// overflow gives an infinity, a negative base with fractional periods a NaN.
float FutureValue(float rate, float periods, float amount);

// amount × (1 + rate)^(−periods), evaluated like FutureValue.
float PresentValue(float rate, float periods, float amount);

} // namespace calc
