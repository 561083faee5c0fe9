#pragma once

namespace calc {

// A rate typed in percent, as the fraction per period the formulas take. The factor
// formulas divide in double precision and keep the double; the compounding functions take
// their rate in single precision, so the quotient is rounded once more on the way.
inline double FractionInDouble(float ratePercent) {
    return static_cast<double>(ratePercent) / 100.0;
}

inline float FractionInSingle(float ratePercent) {
    return static_cast<float>(FractionInDouble(ratePercent));
}

} // namespace calc
