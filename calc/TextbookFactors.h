#pragma once

#include <optional>

namespace calc {

// The six factors a textbook tabulates in its appendix.
enum class FactorKind {
    SingleSumFuture,   // (F/P, i, n) = (1 + i)^n
    SingleSumPresent,  // (P/F, i, n) = (1 + i)^−n
    AnnuityFuture,     // (F/A, i, n) = [(1 + i)^n − 1] / i
    AnnuityPresent,    // (P/A, i, n) = [1 − (1 + i)^−n] / i
    ContinuousFuture,  // e^(rn)
    ContinuousPresent, // e^(−rn)
};

inline constexpr FactorKind kFactorKinds[] = {
    FactorKind::SingleSumFuture, FactorKind::SingleSumPresent, FactorKind::AnnuityFuture,
    FactorKind::AnnuityPresent,  FactorKind::ContinuousFuture, FactorKind::ContinuousPresent};

// A factor by its textbook formula in double precision, for a rate as a fraction per period
// (0.05 for 5 %) and a number of periods. Unlike the calculator's groups nothing passes
// through single precision. The annuity factors are n at a rate of 0, their limit. A factor
// too large for a double is infinite; one with no real value (a rate below −100 %) is NaN.
double TextbookFactor(FactorKind kind, double rate, double periods);

// What a factor table holds: rates in hundredths of a percent from −99.99 % (a factor needs
// 1 + i above 0) to 1000 %, and whole numbers of periods from 0 to 1000.
inline constexpr int kTableLowestRate = -9999;
inline constexpr int kTableHighestRate = 100000;
inline constexpr int kTableMostPeriods = 1000;

// A rate in percent as the hundredths of a percent a table counts in, and a number of
// periods as a table's row, where the table holds them; a value that came through single
// precision counts as the whole number it stands for.
std::optional<int> TableRateHundredths(double percent);
std::optional<int> TablePeriods(double periods);

} // namespace calc
