// The exact solutions run on a pool of their own, never on Qt's global pool (on which the
// raster paint engine fills), and a record runs at most one at a time: a newer press calls the
// one under way off and waits for it to end, and only the newest press's solution arrives.
#include "calc/SeriesRate.h"
#include "tests/support/TypedDecimal.h"
#include "working/ExactPool.h"
#include "working/WorkingRecord.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The record's solutions arrive through the event loop.
void NeedEventLoop() {
    static int argc = 1;
    static char name[] = "working_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

calc::Typed<float> Typed(const std::string& text) {
    return {std::strtof(text.c_str(), nullptr), TypedDecimal(text)};
}

// Twenty amounts of sixty digits from 1E-38 to 1E+38 against 1E+38: tens of milliseconds of
// exact arithmetic.
calc::Working SlowPress() {
    std::vector<calc::Typed<float>> amounts;
    for (int k = 0; k < 20; ++k) {
        std::string digits;
        for (int j = 0; j < 59; ++j)
            digits += static_cast<char>('0' + (j * 7 + k) % 10);
        amounts.push_back(
            Typed((k % 3 == 1 ? "-1." : "1.") + digits + "e" + std::to_string(-38 + 4 * k)));
    }
    return calc::UnequalSeriesRateFromPresentValue(amounts, Typed("1e38")).working;
}

// 600 a month for 360 months against 80000: the exact rate is 0.685998148446 % a month.
calc::Working Mortgage() {
    return calc::EqualSeriesRateFromPresentValue(360, Typed("600"), Typed("80000")).working;
}

TEST(ExactPool, IsItsOwnAndKeepsAProcessorFree) {
    NeedEventLoop();
    QThreadPool* pool = ExactSolutionPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool, QThreadPool::globalInstance());
    EXPECT_EQ(pool, ExactSolutionPool());
    EXPECT_EQ(pool->maxThreadCount(), std::max(1, QThread::idealThreadCount() - 1));
    EXPECT_GT(pool->expiryTimeout(), 0); // idle threads end
}

TEST(ExactPool, ARecordRunsOneSolutionAtATimeAndOnlyTheNewestArrives) {
    NeedEventLoop();
    QThreadPool* pool = ExactSolutionPool();
    const int threads = pool->maxThreadCount();
    // Room for more than one: only the record's own order keeps its solutions one at a time.
    pool->setMaxThreadCount(4);
    int mostRunning = 0, mostOnGlobalPool = 0;
    const auto look = [&] {
        mostRunning = std::max(mostRunning, pool->activeThreadCount());
        mostOnGlobalPool =
            std::max(mostOnGlobalPool, QThreadPool::globalInstance()->activeThreadCount());
    };
    {
        WorkingRecord record(QStringLiteral("利率"));
        int arrived = 0;
        QObject::connect(&record, &WorkingRecord::exactArrived, [&arrived] { ++arrived; });
        // Three slow presses and then a quick one, without the event loop running between.
        for (int k = 0; k < 3; ++k) {
            record.record(SlowPress(), QStringLiteral("1"));
            look();
        }
        record.record(Mortgage(), QStringLiteral("0.8625664"));
        look();
        // (Not looked at while the event loop runs: a solution that has just ended still holds
        // its thread for a moment while the next one starts.)
        const QDeadlineTimer hangGuard(60000);
        while (record.exactPending() && !hangGuard.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            mostOnGlobalPool =
                std::max(mostOnGlobalPool, QThreadPool::globalInstance()->activeThreadCount());
        }
        ASSERT_FALSE(record.exactPending());
        EXPECT_LE(mostRunning, 1);
        EXPECT_EQ(mostOnGlobalPool, 0);
        EXPECT_EQ(arrived, 1);
        ASSERT_TRUE(record.working() && record.working()->exact);
        ASSERT_EQ(record.working()->exact->roots.size(), 1u);
        EXPECT_EQ(PlainDecimal(record.working()->exact->roots[0].value), "685998148446e-12");

        // The record's end calls its solution off; the pool is soon idle again.
        record.record(SlowPress(), QStringLiteral("1"));
    }
    EXPECT_TRUE(pool->waitForDone(60000));
    pool->setMaxThreadCount(threads);
}

} // namespace
