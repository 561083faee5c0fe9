// The production series sums and searches against their literal evaluation: the same
// float bits and the same outcome for every input drawn here.
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/reference/LiteralSeries.h"
#include "tests/support/RandomDraw.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

std::string describe(const calc::Outcome& o) {
    std::ostringstream s;
    if (o.ok())
        s << "value " << o.value() << " (bits " << std::bit_cast<std::uint32_t>(o.value()) << ")";
    else
        s << "reason " << static_cast<int>(o.reason());
    return s.str();
}

bool sameBits(const calc::Outcome& a, const calc::Outcome& b) {
    if (a.ok() != b.ok())
        return false;
    return a.ok()
               ? std::bit_cast<std::uint32_t>(a.value()) == std::bit_cast<std::uint32_t>(b.value())
               : a.reason() == b.reason();
}

class Draw : public RandomDraw {
  public:
    using RandomDraw::RandomDraw;

    // Amounts of either sign over many magnitudes, now and then an extreme one.
    float amount() {
        float a = static_cast<float>(std::pow(10.0, uniform(-3, 6)));
        if (chance(0.02))
            a = chance(0.5) ? 1e-45f : 3e38f;
        return chance(0.2) ? -a : a;
    }

    // Counts weighted to small ones; the largest are rarer still.
    std::int16_t count() {
        if (chance(0.02))
            return static_cast<std::int16_t>(integer(-5, 0));
        if (chance(0.7))
            return static_cast<std::int16_t>(integer(1, 30));
        if (chance(0.8))
            return static_cast<std::int16_t>(integer(61, 2000));
        return static_cast<std::int16_t>(integer(2001, 32766));
    }
};

TEST(SeriesDifferential, SumsMatchTheLiteralSumsBitForBit) {
    Draw draw(20261212);
    for (int i = 0; i < 60000; ++i) {
        const float amount = draw.amount();
        const std::int16_t n = draw.count();
        const auto step = static_cast<std::int16_t>(draw.chance(0.5) ? draw.integer(-1, 30)
                                                                     : draw.integer(-1, 10000));
        const float present = calc::EqualSeriesPresentValueAt(step, n, amount);
        const float future = calc::EqualSeriesFutureValueAt(step, n, amount);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(present),
                  std::bit_cast<std::uint32_t>(literal::EqualSeriesPresentValueAt(step, n, amount)))
            << "present A=" << amount << " n=" << n << " k=" << step;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(future),
                  std::bit_cast<std::uint32_t>(literal::EqualSeriesFutureValueAt(step, n, amount)))
            << "future A=" << amount << " n=" << n << " k=" << step;
    }
}

TEST(SeriesDifferential, SearchesMatchTheLiteralSearches) {
    Draw draw(7);
    int presses = 0;
    while (presses < 20000) {
        const float amount = draw.amount();
        const std::int16_t n = draw.count();
        const bool fromPresent = draw.chance(0.5);
        // Targets near the value at some step, so the literal scan stays affordable for
        // long series; short series also get targets far beyond any solution.
        const double maxStep = n > 2000 ? 3 : n > 300 ? 12 : n > 30 ? 150 : 10000;
        const auto near = static_cast<std::int16_t>(
            std::floor(std::exp(draw.uniform(0.0, std::log(maxStep + 2.0)))) - 2);
        float target = fromPresent ? literal::EqualSeriesPresentValueAt(near, n, amount)
                                   : literal::EqualSeriesFutureValueAt(near, n, amount);
        target *= static_cast<float>(draw.uniform(0.97, 1.03));
        if (n <= 30 && draw.chance(0.03))
            target = amount * static_cast<float>(std::pow(10.0, draw.uniform(-6, 6)));
        if (!std::isfinite(target) || target == 0.0f)
            continue;
        ++presses;
        const calc::Outcome fast =
            fromPresent ? calc::EqualSeriesRateFromPresentValue(n, amount, target).outcome
                        : calc::EqualSeriesRateFromFutureValue(n, amount, target).outcome;
        const calc::Outcome slow = fromPresent
                                       ? literal::EqualSeriesRateFromPresentValue(n, amount, target)
                                       : literal::EqualSeriesRateFromFutureValue(n, amount, target);
        ASSERT_TRUE(sameBits(fast, slow))
            << (fromPresent ? "present" : "future") << " A=" << amount << " n=" << n
            << " T=" << target << ": " << describe(fast) << " vs " << describe(slow);
    }
}

TEST(SeriesDifferential, WorstCasesMatchTheLiteralSearches) {
    const struct {
        bool fromPresent;
        float amount;
        std::int16_t n;
        float target;
    } cases[] = {
        {true, 100.0f, 32766, 0.5f},    // no step meets the target: every step is scanned
        {true, 100.0f, 32766, 9000.0f}, // met near 1 %
        {true, 100.0f, 360, 0.5f},      {false, 100.0f, 32766, 1e30f}, // the sums overflow at once
        {true, 1e-45f, 32766, 1e-45f},  {false, -100.0f, 32766, -1e6f},
    };
    for (const auto& c : cases) {
        const calc::Outcome fast =
            c.fromPresent ? calc::EqualSeriesRateFromPresentValue(c.n, c.amount, c.target).outcome
                          : calc::EqualSeriesRateFromFutureValue(c.n, c.amount, c.target).outcome;
        const calc::Outcome slow =
            c.fromPresent ? literal::EqualSeriesRateFromPresentValue(c.n, c.amount, c.target)
                          : literal::EqualSeriesRateFromFutureValue(c.n, c.amount, c.target);
        EXPECT_TRUE(sameBits(fast, slow)) << "A=" << c.amount << " n=" << c.n << " T=" << c.target
                                          << ": " << describe(fast) << " vs " << describe(slow);
    }
}

// The periods search carries its running sum from step to step; the literal one sums every
// step afresh, at a cost that grows with the square of the steps. Targets are drawn near
// the sum of a modest number of periods, and only the presses that end within a few hundred
// steps are compared, so that the literal scan stays affordable.
TEST(SeriesDifferential, PeriodSearchesMatchTheLiteralSearches) {
    Draw draw(99);
    int compared = 0;
    for (int press = 0; press < 3000; ++press) {
        const bool fromFuture = draw.chance(0.5);
        const double rate = draw.chance(0.85) ? draw.uniform(0.01, 40) : draw.uniform(-60, -0.01);
        const double amount = std::fabs(draw.amount());
        const int periods = draw.integer(1, 150);
        const double i = rate / 100;
        double ones =
            fromFuture ? (std::pow(1 + i, periods) - 1) / i : (1 - std::pow(1 + i, -periods)) / i;
        ones *= draw.uniform(0.98, 1.02);
        if (draw.chance(0.02))
            ones = draw.uniform(0, 5);
        const double value = amount * ones;
        if (!std::isfinite(value) || !std::isfinite(static_cast<float>(ones)))
            continue;
        const calc::Outcome fast =
            fromFuture ? calc::SeriesPeriodsFromFutureValue(rate, amount, value).outcome
                       : calc::SeriesPeriodsFromPresentValue(rate, amount, value).outcome;
        if (!fast.ok() || fast.value() > 300)
            continue;
        ++compared;
        const calc::Outcome slow =
            fromFuture ? literal::SeriesPeriodsFromFutureValue(rate, amount, value)
                       : literal::SeriesPeriodsFromPresentValue(rate, amount, value);
        ASSERT_TRUE(sameBits(fast, slow))
            << (fromFuture ? "future" : "present") << " r=" << rate << " A=" << amount
            << " value=" << value << ": " << describe(fast) << " vs " << describe(slow);
    }
    EXPECT_GT(compared, 2000);
}

} // namespace
