#include "calc/TextbookFactors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using calc::FactorKind;

constexpr double kInfinite = std::numeric_limits<double>::infinity();
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Each factor against its value worked out to 20 digits with exact decimal arithmetic.
TEST(TextbookFactors, MatchTheExactValues) {
    const struct {
        const char* name;
        FactorKind kind;
        double rate, periods, expected;
    } rows[] = {
        {"(F/P, 10%, 5)", FactorKind::SingleSumFuture, 0.1, 5, 1.61051},
        {"(P/F, 10%, 5)", FactorKind::SingleSumPresent, 0.1, 5, 0.62092132305915517445},
        {"(F/A, 10%, 5)", FactorKind::AnnuityFuture, 0.1, 5, 6.1051},
        {"(P/A, 10%, 5)", FactorKind::AnnuityPresent, 0.1, 5, 3.7907867694084482555},
        {"(P/A, 7%, 5)", FactorKind::AnnuityPresent, 0.07, 5, 4.1001974359475937439},
        {"(F/A, 0.01%, 360)", FactorKind::AnnuityFuture, 0.0001, 360, 366.53980636468573825},
        {"(P/A, 0.01%, 360)", FactorKind::AnnuityPresent, 0.0001, 360, 353.57970278534344611},
        // 1 + i would keep only four of the rate's digits; log1p and expm1 keep them all.
        {"(F/A, 1e-10%, 1000)", FactorKind::AnnuityFuture, 1e-12, 1000, 1000.0000004995000002},
        {"(P/A, 1e-10%, 1000)", FactorKind::AnnuityPresent, 1e-12, 1000, 999.99999949950000017},
        {"(F/P, 30%, 1000)", FactorKind::SingleSumFuture, 0.3, 1000, 8.7771254729735116496e113},
        {"e^(5% x 10)", FactorKind::ContinuousFuture, 0.05, 10, 1.6487212707001281468},
        {"e^(-5% x 10)", FactorKind::ContinuousPresent, 0.05, 10, 0.60653065971263342360},
        // At a rate of 0 the annuity factors are their limit, n.
        {"(F/P, 0%, 7)", FactorKind::SingleSumFuture, 0, 7, 1},
        {"(F/A, 0%, 7)", FactorKind::AnnuityFuture, 0, 7, 7},
        {"(P/A, 0%, 7)", FactorKind::AnnuityPresent, 0, 7, 7},
        // No periods: no growth and no payments, whatever the rate.
        {"(F/P, 10%, 0)", FactorKind::SingleSumFuture, 0.1, 0, 1},
        {"(P/F, -100%, 0)", FactorKind::SingleSumPresent, -1, 0, 1},
        {"(F/A, 10%, 0)", FactorKind::AnnuityFuture, 0.1, 0, 0},
        {"(P/A, 10%, 0)", FactorKind::AnnuityPresent, 0.1, 0, 0},
        {"e^(-5% x 0)", FactorKind::ContinuousPresent, 0.05, 0, 1},
        // Beyond a double, and rates with no real power.
        {"(F/P, 1000%, 1000)", FactorKind::SingleSumFuture, 10, 1000, kInfinite},
        {"(F/A, 1000%, 1000)", FactorKind::AnnuityFuture, 10, 1000, kInfinite},
        {"(P/A, -99.99%, 1000)", FactorKind::AnnuityPresent, -0.9999, 1000, kInfinite},
        {"e^(1000% x 1000)", FactorKind::ContinuousFuture, 10, 1000, kInfinite},
        {"(F/P, -150%, 2.5)", FactorKind::SingleSumFuture, -1.5, 2.5, kNoValue},
        {"(P/A, -150%, 2.5)", FactorKind::AnnuityPresent, -1.5, 2.5, kNoValue},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double value = calc::TextbookFactor(row.kind, row.rate, row.periods);
        if (std::isnan(row.expected))
            EXPECT_TRUE(std::isnan(value)) << value;
        else if (std::isinf(row.expected))
            EXPECT_EQ(value, row.expected);
        else
            EXPECT_NEAR(value, row.expected, 1e-13 * row.expected);
    }
}

} // namespace
