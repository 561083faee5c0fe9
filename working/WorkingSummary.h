#pragma once

#include "working/WorkingPage.h"

#include <QStringList>

// What the working window keeps in view above the scrolling working, one item a line: the
// result ("结果：利率 i = 0.8625664 %/期（窗口显示为“.8625664”）") or why there is none, and
// for a search every exact solution, as the page's lines marked for the summary.
// Spoken, its powers are written as a screen reader says them.
QStringList WorkingSummary(const WorkingPage& page, bool spoken = false);
