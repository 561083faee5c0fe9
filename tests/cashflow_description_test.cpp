// The cash-flow diagram in one line, as a screen reader and an image's alt text give it.
#include "tests/cashflow_cases.h"
#include "tests/support/PrintQString.h"
#include "working/CashFlowDiagramDescription.h"

#include <gtest/gtest.h>

namespace {

using namespace cashflow_cases;

TEST(CashFlowDescription, SaysTheAxisEachAmountAndWhatIsUnknown) {
    const struct {
        const char* name;
        CashFlow flow;
        const char* description;
    } rows[] = {
        {"an equal series against its present value", EqualSeriesFromPresentValue(),
         "时间轴 0 至 360 期；第 0 期向上 80000（PV）；第 1 至 360 期每期向下 600（A）；未知 i = "
         "?"},
        {"an equal series towards its future value", EqualSeriesFromFutureValue(),
         "时间轴 0 至 360 期；第 0 至 359 期每期向下 600（A）；第 360 期向上 300000（FV）；未知 i "
         "= ?"},
        {"unequal amounts of both signs", UnequalAmountsOfBothSigns(),
         "时间轴 0 至 2 期；第 0 期向下 100（PV）；第 1 期向上 224；第 2 期向下 125.4；未知 i = ?"},
        {"the periods unknown", PeriodsUnknown(),
         "时间轴 0 至 n 期；第 0 期向上 5000（PV）；第 1 至 n 期每期向下 600（A）；未知 n = ?"},
        {"the definition of (F/P, i, n)", FuturePerPresentFactor(),
         "时间轴 0 至 10 期；第 0 期向下 1；第 10 期向上 (F/P, i, n)"},
        {"a future value sought", FutureValueSought(),
         "时间轴 0 至 10 期；第 1 至 10 期每期向下 250（A）；第 10 期向上 FV（未知）"},
        {"an odd amount in a long series", OddAmountInALongSeries(),
         "时间轴 0 至 360 期；第 0 期向上 80000（PV）；第 1 至 360 期每期向下 600（A）；第 180 "
         "期向上 5000（B）；未知 i = ?"},
    };
    // SCOPED_TRACE attaches the row's name to any failure, so a mismatch names its row while the
    // loop goes on to check the rest.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The expected text is UTF-8 in the source, so fromUtf8 turns it into a QString before it
        // is compared with CashFlowDescription's result.
        EXPECT_EQ(CashFlowDescription(row.flow), QString::fromUtf8(row.description));
    }
}

} // namespace
