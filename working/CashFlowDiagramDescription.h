#pragma once

#include "working/CashFlowDiagramData.h"

#include <QString>
#include <QStringList>

// The cash-flow diagram in one line, for a screen reader and an image's alt text: the axis,
// then each amount in order of time, a run of equal amounts over consecutive periods said
// once, and what is unknown:
// "时间轴 0 至 360 期；第 0 期向上 80000（PV）；第 1 至 360 期每期向下 600（A）；未知 i = ?".
QString CashFlowDescription(const CashFlow& flow);

// What the diagram says is unknown, "i = ?" and, where the periods are, "n = ?"; each once.
QStringList CashFlowNotes(const CashFlow& flow);
