#pragma once

#include <QList>
#include <QString>
#include <optional>

// What a cash-flow diagram (现金流量图) shows: a time axis of whole periods and an arrow
// at each time money changes hands. Plain data, filled by whoever describes a problem.

// One amount at one time.
struct CashFlowArrow {
    double time = 0;      // in periods from 0; a time between two periods is drawn between them
    int direction = 1;    // +1 up: an amount received; −1 down: an amount paid
    QString label;        // "A = 600", "a₂ = −125.4", "FV = ?", "1", "(F/P, 8%, 10)"
    bool unknown = false; // the amount sought: drawn dashed, its label in bold
    // The amount where it is a number: arrows are drawn longer for larger amounts. An arrow
    // without one (a factor, an unknown) is drawn at full length.
    std::optional<double> amount;
};

struct CashFlow {
    int periods = 0; // n ≥ 0: the axis runs 0 … n, and further if an arrow lies beyond n
    // The number of periods is sought: the last ticks read "n", "n−1" …, the middle of the
    // axis is always left out, so that no count is implied, and the diagram says "n = ?".
    // periods is then only how many the arrows were written out for.
    bool periodsUnknown = false;
    QString unknownNote; // "i = ?", drawn at the end of the axis
    QList<CashFlowArrow> arrows;
};
