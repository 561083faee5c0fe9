#pragma once

#include <QString>
#include <QStringList>

// What the working window keeps in view above the scrolling working, one item a line: the
// result ("结果：利率 i = 0.8625664 %/期（窗口显示为“.8625664”）") or why there is none, and
// for a search every exact solution. The lines are taken from the working's plain text
// (WorkingText), which owns their form.
QStringList WorkingSummary(const QString& workingText);
