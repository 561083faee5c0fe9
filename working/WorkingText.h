#pragma once

#include "calc/Working.h"

#include <QString>

// The working of one press as plain text, one item a line, in Chinese: the title, the
// formula, the inputs, the values on the way, the steps of a search as a small table, the
// interpolation with its numbers, the result as displayed, the exact solution beside it
// and the closed form, or why there is no result. Numbers carry enough digits to check
// the arithmetic by hand: held values as held, computed ones to ten significant digits.
QString WorkingText(const calc::Working& working, const QString& displayed);
