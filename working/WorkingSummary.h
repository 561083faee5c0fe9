#pragma once

#include "calc/Working.h"

#include <QString>
#include <QStringList>

// What the working window keeps in view above the scrolling working, one item a line: the
// result as the result field showed it ("结果：利率 i = .8625664 %/期"), or why there is
// none, and for a search every exact solution. The exact lines are taken from WorkingText,
// which owns their form.
QStringList WorkingSummary(const calc::Working& working, const QString& displayed);
