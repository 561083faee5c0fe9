/*
 * Checks the float searches that turn a series or a single sum into a rate. StepSearch walks
 * integer steps of a value function and reads the target by linear interpolation between the first
 * step that meets it and the step before. The series value functions it walks are checked against
 * hand-worked sums, and the rate functions built on them against worked examples compared to seven
 * digits through Digits. Where there is no rate, the named Reason is checked instead.
 */
#include "calc/RateConversion.h"
#include "calc/SeriesRate.h"
#include "calc/SingleSumRate.h"
#include "calc/StepSearch.h"
#include "tests/support/Digits.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::Outcome;
using calc::Reason;
using calc::StepSearch;
using calc::StopTest;

// ---- StepSearch ------------------------------------------------------------------------

// A falling line 1000 − 10 k, so every interpolation is exact.
float falling(std::int16_t k) {
    return 1000.0f - 10.0f * k;
}

TEST(StepSearch, InterpolatesOverTheFirstStepThatMeetsEitherTest) {
    // Falling from step 1, step 5 (950) is the first at or below 955 and step 4 gives 960, so the
    // reading is 4 + (960 − 955)/(960 − 950) = 4.5; the rising line meets 1045 between 1040 and
    // 1050 the same way.
    EXPECT_EQ(StepSearch(1, 955.0f, StopTest::AtMost, falling), Outcome(4.5f));
    EXPECT_EQ(StepSearch(0, 1045.0f, StopTest::AtLeast,
                         [](std::int16_t k) { return 1000.0f + 10.0f * k; }),
              Outcome(4.5f));
}

TEST(StepSearch, AStopAtTheFirstStepReadsTheLineTowardsTheStepBefore) {
    std::vector<int> asked;
    const auto value = [&](std::int16_t k) {
        asked.push_back(k);
        return falling(k);
    };
    // From step 1 the step before is 0; from step 0 it is −1; the line goes on beyond them.
    EXPECT_EQ(StepSearch(1, 1005.0f, StopTest::AtMost, value), Outcome(-0.5f));
    // Only the starting step and the one before it are asked for: the scan stops at the first step
    // that meets the test.
    EXPECT_EQ(asked, (std::vector<int>{1, 0}));
    asked.clear();
    // From step 0 (1000) and step −1 (1010): −1 + (1010 − 1025)/(1010 − 1000) = −2.5.
    EXPECT_EQ(StepSearch(0, 1025.0f, StopTest::AtMost, value), Outcome(-2.5f));
    EXPECT_EQ(asked, (std::vector<int>{0, -1}));
}

TEST(StepSearch, ReportsNoStepMetAndEqualSumsAsNoResult) {
    int calls = 0;
    const auto never = [&](std::int16_t k) {
        ++calls;
        return falling(k);
    };
    EXPECT_EQ(StepSearch(1, -1e9f, StopTest::AtMost, never), Outcome(Reason::NoResultInRange));
    // A target never met makes the scan ask for exactly 10000 steps before it gives up.
    EXPECT_EQ(calls, 10000);
    // Step 1 meets 0 at once, but the step before also gives 0, so there is no slope to read over.
    EXPECT_EQ(StepSearch(1, 0.0f, StopTest::AtMost, [](std::int16_t) { return 0.0f; }),
              Outcome(Reason::NoResultInRange));
}

// ---- Value functions of a series -------------------------------------------------------

TEST(SeriesSums, MatchTheQuotedIntermediateSums) {
    // These sums are what the rate searches below interpolate between; the step is the rate in
    // percent. Equal PV is A·Σ(1+k/100)^−j and equal FV is A·Σ(1+k/100)^j for j = 1..n, so FV at
    // step 7 is 1381.64 · 1.07 = 1478.36. Unequal FV grows the first amount the most: 100·1.01³ +
    // 200·1.01² + 300·1.01 = 610.0501.
    const std::vector<float> unequal{100.0f, 200.0f, 300.0f};
    const struct {
        const char* what;
        float sum;
        double expected;
        double tolerance;
    } cases[] = {
        {"equal PV, step 7", calc::EqualSeriesPresentValueAt(7, 10, 100), 702.3582, 5e-4},
        {"equal PV, step 8", calc::EqualSeriesPresentValueAt(8, 10, 100), 671.0082, 5e-4},
        {"equal PV, step 10000", calc::EqualSeriesPresentValueAt(10000, 1, 100), 0.990, 5e-4},
        {"equal FV, step 7", calc::EqualSeriesFutureValueAt(7, 10, 100), 1478.360, 5e-3},
        {"equal FV, step 8", calc::EqualSeriesFutureValueAt(8, 10, 100), 1564.549, 5e-3},
        {"equal FV, step -1", calc::EqualSeriesFutureValueAt(-1, 10, 100), 946.6176, 5e-4},
        {"unequal PV, step 1", calc::UnequalSeriesPresentValueAt(1, unequal), 586.2461, 5e-4},
        {"unequal PV, step 8", calc::UnequalSeriesPresentValueAt(8, unequal), 502.2100, 5e-4},
        {"unequal PV, step 9", calc::UnequalSeriesPresentValueAt(9, unequal), 491.7341, 5e-4},
        {"unequal FV, step 1", calc::UnequalSeriesFutureValueAt(1, unequal), 610.0501, 5e-4},
        {"unequal FV, step 9", calc::UnequalSeriesFutureValueAt(9, unequal), 694.1229, 5e-4},
        {"unequal FV, step 10", calc::UnequalSeriesFutureValueAt(10, unequal), 705.1000, 5e-4},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.sum, c.expected, c.tolerance) << c.what;
}

TEST(SeriesSums, AddTermsInAscendingOrderInSinglePrecision) {
    // At step 0 every term is the amount itself: 1 + 2^-24 + 2^-24 rounds back to 1 at each
    // addition when summed from the first term, so order and precision both show.
    const std::vector<float> amounts{1.0f, 0x1p-24f, 0x1p-24f};
    EXPECT_EQ(calc::UnequalSeriesPresentValueAt(0, amounts), 1.0f);
    // The same three terms with the small ones first: 2^-24 + 2^-24 = 2^-23, one unit in the last
    // place of 1, so the total keeps it.
    const std::vector<float> reversed{0x1p-24f, 0x1p-24f, 1.0f};
    EXPECT_EQ(calc::UnequalSeriesPresentValueAt(0, reversed), 1.0f + 0x1p-23f);
}

TEST(SeriesSums, EmptyForANegativeCountAndInfiniteOnceASumOverflows) {
    // A negative count gives an empty sum, so every step reads 0.
    EXPECT_EQ(calc::EqualSeriesPresentValueAt(3, -5, 100), 0.0f);
    EXPECT_EQ(calc::EqualSeriesFutureValueAt(3, -5, 100), 0.0f);
    // Thirty thousand payments of 1e30 compounding at 100 % pass the float range, and the sum
    // stays infinite rather than wrapping or clamping.
    EXPECT_TRUE(std::isinf(calc::EqualSeriesFutureValueAt(100, 30000, 1e30f)));
    // Three terms near −3e38 add past the float range to −infinity even at step 1.
    EXPECT_TRUE(std::isinf(calc::EqualSeriesPresentValueAt(1, 3, -3e38f)));
}

// ---- Rate of a series ------------------------------------------------------------------

TEST(EqualSeriesRate, FindsTheRatesOfTheWorkedExamples) {
    // The first row reads between the sums checked above: 7 + (702.3582 − 700)/(702.3582 −
    // 671.0082) = 7.07522. Likewise 1500 lies between FV steps 7 and 8: 7 + (1500 −
    // 1478.36)/86.189 = 7.251078. Rates are linear readings between whole-percent steps, not exact
    // roots.
    const struct {
        float amount;
        std::int16_t periods;
        float present, future; // 0 where that search is not run
        const char* digits;
    } cases[] = {
        {100, 10, 700, 0, "7.07522"},
        {100, 10, 0, 1500, "7.251078"},
        {100, 1, 50, 0, "100"},
        {100, 1, 0, 200, "100"},
        {100, 1, 100, 0, "0"},
        {100, 1, 120, 0, "-20.20004"},
        {100, 10, 0, 1000, "0"},
        {100, 10, 0, 900, "-1.873275"},
        {100, 2, 150, 0, "21.52774"},
        {100, 4, 0, 500, "9.126999"},
        // A negative amount with a negative target reads as the positive pair.
        {-100, 1, -50, 0, "100"},
        {-100, 10, -700, 0, "7.07522"},
        {-100, 10, 0, -1500, "7.251078"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("amount " + std::to_string(c.amount) + " n " + std::to_string(c.periods) +
                     " present " + std::to_string(c.present) + " future " +
                     std::to_string(c.future));
        // A row with present 0 runs the future search, so no row here can ask for a present target
        // of 0.
        const Outcome outcome =
            c.present != 0
                ? calc::EqualSeriesRateFromPresentValue(c.periods, c.amount, c.present).outcome
                : calc::EqualSeriesRateFromFutureValue(c.periods, c.amount, c.future).outcome;
        EXPECT_EQ(Digits(outcome), c.digits);
    }
}

TEST(EqualSeriesRate, NamesWhyThereIsNoRate) {
    // No step reaches the target, and a negative count whose sums are all empty.
    EXPECT_EQ(calc::EqualSeriesRateFromPresentValue(1, 100, 0.5f).outcome,
              Outcome(Reason::NoResultInRange));
    EXPECT_EQ(calc::EqualSeriesRateFromPresentValue(-3, -100, 50).outcome,
              Outcome(Reason::NoResultInRange));
    // A negative count makes every sum 0 (see the sums above), so no target of either sign is
    // reached.
    EXPECT_EQ(calc::EqualSeriesRateFromPresentValue(-3, 100, -50).outcome,
              Outcome(Reason::NoResultInRange));
    EXPECT_EQ(calc::EqualSeriesRateFromFutureValue(-3, -100, 50).outcome,
              Outcome(Reason::NoResultInRange));
    EXPECT_EQ(calc::EqualSeriesRateFromFutureValue(-3, 100, -50).outcome,
              Outcome(Reason::NoResultInRange));
    // A term counter cannot step past 32767.
    EXPECT_EQ(calc::EqualSeriesRateFromPresentValue(calc::kUnreachableCount, 1, 1).outcome,
              Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::EqualSeriesRateFromFutureValue(calc::kUnreachableCount, 1, 1).outcome,
              Outcome(Reason::InputOutOfRange));
    // Sums that single precision cannot hold.
    EXPECT_EQ(calc::EqualSeriesRateFromFutureValue(30000, 1, 1e38f).outcome,
              Outcome(Reason::ResultOutOfRange));
    // Three amounts of 3e38 sum past the float range, as the −3e38 sum above does.
    EXPECT_EQ(calc::EqualSeriesRateFromPresentValue(3, 3e38f, 1).outcome,
              Outcome(Reason::ResultOutOfRange));
}

TEST(UnequalSeriesRate, FindsTheRatesOfTheWorkedExamples) {
    const std::vector<float> rising{100, 200, 300};
    // The first two rows read between the unequal sums checked above: 8 + (502.21 − 500)/(502.21 −
    // 491.7341) = 8.210962 and 9 + (700 − 694.1229)/(705.1 − 694.1229) = 9.535397. A future of 600
    // is the plain total, met at 0 %.
    const struct {
        const char* name;
        std::vector<float> amounts;
        float present, future; // 0 where that search is not run
        const char* digits;
    } cases[] = {
        {"rising, present 500", rising, 500, 0, "8.210962"},
        {"rising, future 700", rising, 0, 700, "9.535397"},
        {"rising, future 600", rising, 0, 600, "0"},
        {"rising, future 500", rising, 0, 500, "-9.95014"},
        {"rising, present 700", rising, 700, 0, "-7.270662"},
        {"falling, future 700", {300, 200, 100}, 0, 700, "6.774186"},
        {"one, present 50", {100}, 50, 0, "100"},
        {"one, future 200", {100}, 0, 200, "100"},
        {"one negative, future 300", {100, -50, 200}, 0, 300, "11.61584"},
        {"zeros between, present 500", {100, 0, 200, 0, 0, 300}, 500, 0, "4.576073"},
        {"future beyond single", {3e38f, 3e38f}, 0, 3e38f, kResultOutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome =
            c.present != 0 ? calc::UnequalSeriesRateFromPresentValue(c.amounts, c.present).outcome
                           : calc::UnequalSeriesRateFromFutureValue(c.amounts, c.future).outcome;
        EXPECT_EQ(Digits(outcome), c.digits);
    }
}

TEST(UnequalSeriesRate, AmountsNoneAboveZeroReachNoTarget) {
    // Every case has no positive amount; the same target of 500 is asked of both searches.
    for (const std::vector<float>& amounts :
         {std::vector<float>{-100, -200, -300}, std::vector<float>{0}, std::vector<float>{0, -5},
          std::vector<float>{0, -1}}) {
        EXPECT_EQ(calc::UnequalSeriesRateFromPresentValue(amounts, 500).outcome,
                  Outcome(Reason::NoResultInRange));
        EXPECT_EQ(calc::UnequalSeriesRateFromFutureValue(amounts, 500).outcome,
                  Outcome(Reason::NoResultInRange));
    }
    // A positive amount alone is not enough: 100 discounted one period never falls to 0.5 within
    // the steps, as with the equal series.
    EXPECT_EQ(calc::UnequalSeriesRateFromPresentValue(std::vector<float>{100}, 0.5f).outcome,
              Outcome(Reason::NoResultInRange));
}

// ---- Nominal and effective rates -------------------------------------------------------

TEST(RateConversion, ConvertsTheWorkedExamples) {
    // The effective rate is (1 + r/(100m))^m − 1 in percent: rate 10 with m = 0.5 gives 1.2^0.5 −
    // 1 = 9.544512 %, and −10 with m = −2 gives 1.05^−2 − 1 = −9.297052 %.
    const struct {
        float rate, m;
        const char* digits;
    } effective[] = {
        {12, 12, "12.6825"},
        {6, 4, "6.136355"},
        {8, 2, "8.16"},
        {5, 1, "5"},
        {10, 0.5f, "9.544512"},
        {10, 1000000, "10.51709"},
        {100, 365, "171.4567"},
        {-10, -2, "-9.297052"},
        {1e38f, 2, kResultOutOfRange},
    };
    for (const auto& c : effective) {
        SCOPED_TRACE("effective of " + std::to_string(c.rate) + " m " + std::to_string(c.m));
        EXPECT_EQ(Digits(calc::EffectiveAnnualRate(c.rate, c.m).outcome), c.digits);
    }
    // The nominal rate inverts it as m((1 + R/100)^(1/m) − 1): −50 with m = −2 gives −2(0.5^−0.5 −
    // 1) = −82.84271 %.
    const struct {
        float rate, m;
        const char* digits;
    } nominal[] = {
        {12.6825f, 12, "12"},
        {8.16f, 2, "8"},
        {5, 1, "5"},
        {-50, -2, "-82.84271"},
        {-100, -2, kInputOutOfRange},
        {-250, -2, kInputOutOfRange},
    };
    for (const auto& c : nominal) {
        SCOPED_TRACE("nominal of " + std::to_string(c.rate) + " m " + std::to_string(c.m));
        EXPECT_EQ(Digits(calc::NominalRate(c.rate, c.m).outcome), c.digits);
    }
}

TEST(RateConversion, ReportsRatesOutsideTheDomain) {
    // No logarithm at or below −100 %, no real power of a negative base for a fractional m.
    EXPECT_EQ(calc::NominalRate(-100, -2).outcome, Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::NominalRate(-150, -2).outcome, Outcome(Reason::InputOutOfRange));
    // With m = 1.5 the base is 1 − 300/150/100·100 = −1, and a fractional power of it has no real
    // value; m = −1 with rate 100 makes the base 0, raised to a negative power.
    EXPECT_EQ(calc::EffectiveAnnualRate(-300, 1.5f).outcome, Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::EffectiveAnnualRate(100, -1).outcome, Outcome(Reason::InputOutOfRange));
    // m = 0 leaves nothing to divide the rate by.
    EXPECT_EQ(calc::EffectiveAnnualRate(5, 0).outcome, Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::NominalRate(5, 0).outcome, Outcome(Reason::InputOutOfRange));
    // A negative base with a whole m has a value; zero to a negative power has none (above).
    EXPECT_EQ(calc::EffectiveAnnualRate(-300, 1).outcome, Outcome(-300.0f));
    // Beyond single precision.
    EXPECT_EQ(calc::EffectiveAnnualRate(1e38f, 2).outcome, Outcome(Reason::ResultOutOfRange));
    // The base 1 + 1e30/100 raised to the thousandth power is far past the float range.
    EXPECT_EQ(calc::NominalRate(1e30f, 1e-3f).outcome, Outcome(Reason::ResultOutOfRange));
}

// ---- Rate of a single sum --------------------------------------------------------------

TEST(SingleSumRate, FindsTheWorkedExamples) {
    // The rate is ((F/P)^(1/n) − 1) in percent: 2^0.1 − 1 = 7.177346 %, half a period doubling
    // gives 2² − 1 = 300 %, and (−2)^−1 − 1 = −150 % for a sign change over n = −1.
    const struct {
        float present, future, periods;
        const char* digits;
    } cases[] = {
        {100, 200, 10, "7.177346"},        {1000, 1610.51f, 5, "10"},    {100, 121, 2, "10"},
        {200, 100, 10, "-6.696701"},       {100, 100, 7.5f, "0"},        {100, 100, 3, "0"},
        {100, 200, 0.5f, "300"},           {-100, -200, 10, "7.177346"}, {100, -200, -1, "-150"},
        {100, -200, -2, kInputOutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("present " + std::to_string(c.present) + " future " +
                     std::to_string(c.future) + " n " + std::to_string(c.periods));
        EXPECT_EQ(Digits(calc::SingleSumRate(c.periods, c.present, c.future).outcome), c.digits);
    }
}

TEST(SingleSumRate, ReportsPowersWithoutAValue) {
    // (−2)^(−1/2) and (−2)^(−1/0.3) are fractional powers of a negative ratio and have no real
    // value.
    EXPECT_EQ(calc::SingleSumRate(-2, 100, -200).outcome, Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::SingleSumRate(-0.3f, 100, -200).outcome, Outcome(Reason::InputOutOfRange));
    // A future of 0 gives 0^−1, a present of 0 divides by zero, and n = 0 has no exponent 1/n.
    EXPECT_EQ(calc::SingleSumRate(-1, 100, 0).outcome, Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::SingleSumRate(1, 0, 100).outcome, Outcome(Reason::InputOutOfRange));
    EXPECT_EQ(calc::SingleSumRate(0, 100, 200).outcome, Outcome(Reason::InputOutOfRange));
    // (1e60)^10 is far past the float range.
    EXPECT_EQ(calc::SingleSumRate(0.1f, 1e-30f, 1e30f).outcome, Outcome(Reason::ResultOutOfRange));
}

} // namespace
