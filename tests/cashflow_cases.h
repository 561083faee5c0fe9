#pragma once

#include "working/CashFlowDiagramData.h"

#include <QString>

// The diagrams of the named textbook cases the cash-flow tests share.
namespace cashflow_cases {

inline CashFlowArrow Arrow(double time, int direction, const QString& label,
                           std::optional<double> amount = std::nullopt, bool unknown = false) {
    return CashFlowArrow{time, direction, label, unknown, amount};
}

// The same amount, in one direction, at each period from first to last.
inline void AddSeries(CashFlow& flow, int first, int last, int direction, const QString& label,
                      double amount) {
    for (int period = first; period <= last; ++period)
        flow.arrows << Arrow(period, direction, label, amount);
}

// 360 payments of 600 against a present value of 80000 received at 0; the rate sought.
inline CashFlow EqualSeriesFromPresentValue() {
    CashFlow flow{360, false, QStringLiteral("i = ?"), {}};
    flow.arrows << Arrow(0, +1, QStringLiteral("PV = 80000"), 80000);
    AddSeries(flow, 1, 360, -1, QStringLiteral("A = 600"), 600);
    return flow;
}

// 360 payments of 600 at the start of each period, as this calculator takes them, towards
// a future value of 300000 received at 360; the rate sought.
inline CashFlow EqualSeriesFromFutureValue() {
    CashFlow flow{360, false, QStringLiteral("i = ?"), {}};
    AddSeries(flow, 0, 359, -1, QStringLiteral("A = 600"), 600);
    flow.arrows << Arrow(360, +1, QStringLiteral("FV = 300000"), 300000);
    return flow;
}

// 100 paid now for 224 received at 1 and 125.4 paid at 2; the rate sought.
inline CashFlow UnequalAmountsOfBothSigns() {
    CashFlow flow{2, false, QStringLiteral("i = ?"), {}};
    flow.arrows << Arrow(0, -1, QStringLiteral("PV = 100"), 100)
                << Arrow(1, +1, QStringLiteral("224"), 224)
                << Arrow(2, -1, QStringLiteral("125.4"), 125.4);
    return flow;
}

// A loan of 5000 repaid by 600 a period; how many periods is sought. The arrows are written
// out for 12.
inline CashFlow PeriodsUnknown() {
    CashFlow flow{12, true, QString(), {}};
    flow.arrows << Arrow(0, +1, QStringLiteral("PV = 5000"), 5000);
    AddSeries(flow, 1, 12, -1, QStringLiteral("A = 600"), 600);
    return flow;
}

// What (F/P, i, n) is: 1 paid at 0 grows to (F/P, i, n) at n.
inline CashFlow FuturePerPresentFactor() {
    CashFlow flow{10, false, QString(), {}};
    flow.arrows << Arrow(0, -1, QStringLiteral("1"))
                << Arrow(10, +1, QStringLiteral("(F/P, i, n)"));
    return flow;
}

// 10 payments of 250 and the future value they reach, sought.
inline CashFlow FutureValueSought() {
    CashFlow flow{10, false, QString(), {}};
    AddSeries(flow, 1, 10, -1, QStringLiteral("A = 250"), 250);
    flow.arrows << Arrow(10, +1, QStringLiteral("FV = ?"), std::nullopt, true);
    return flow;
}

// A present value of 15000 paid for 20 rising amounts: 1100, 1200 … 3000.
inline CashFlow TwentyUnequalAmounts() {
    CashFlow flow{20, false, QStringLiteral("i = ?"), {}};
    flow.arrows << Arrow(0, -1, QStringLiteral("PV = 15000"), 15000);
    for (int period = 1; period <= 20; ++period)
        flow.arrows << Arrow(period, +1, QString::number(1000 + 100 * period), 1000 + 100 * period);
    return flow;
}

// A long series with one different amount in its middle: 5000 received at 180.
inline CashFlow OddAmountInALongSeries() {
    CashFlow flow = EqualSeriesFromPresentValue();
    flow.arrows << Arrow(180, +1, QStringLiteral("B = 5000"), 5000);
    return flow;
}

} // namespace cashflow_cases
