#pragma once

#include "working/CashFlowDiagramData.h"

#include <QList>
#include <QString>

// Which periods a cash-flow diagram's axis shows. A long series is drawn as textbooks draw
// it, 0 1 2 3 … 359 360: every period whose arrows differ from a neighbour's stays, and runs
// of alike periods are left out, "…" standing in their place.

// One place along the drawn axis: a period's tick, or "…" for the periods first … last left
// out (none at all where the number of periods is unknown and the axis is broken anyway).
struct CashFlowSlot {
    int first = 0;
    int last = 0;
    bool elided = false;

    static CashFlowSlot Tick(int period) { return {period, period, false}; }
    static CashFlowSlot Elision(int first, int last) { return {first, last, true}; }
    bool operator==(const CashFlowSlot&) const = default;
};
using CashFlowAxis = QList<CashFlowSlot>;

// The last period of the axis: n, or the period of an arrow beyond it (up to a billion).
int CashFlowAxisEnd(const CashFlow& flow);

// Whether an arrow is drawn on an axis running to end: not before 0, nor at a time that is
// not a number.
bool CashFlowOnAxis(const CashFlowArrow& arrow, int end);

// The period an arrow is drawn from: the whole period at or before its time.
int CashFlowPeriodOf(double time);

// What a tick or a time reads: "3", or from the end where the number of periods is
// unknown, "n", "n−1" … for the later half of the axis.
// end is CashFlowAxisEnd(flow), found once by the caller: a long series has many arrows.
QString CashFlowTimeText(const CashFlow& flow, int end, double time);

// The axes that may be drawn, from the fullest to the sparest, each of at most maxSlots
// places except the last, which is drawn whatever the room: every period; the periods that
// differ from a neighbour with the first three and the last but one; those alone; then ever
// fewer of them, the middle left out.
QList<CashFlowAxis> CashFlowAxisChoices(const CashFlow& flow, int maxSlots);
