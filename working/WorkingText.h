#pragma once

#include "calc/Working.h"

#include <QString>

// The working of one press as plain text, one item a line, in Chinese: the page of
// WorkingPage (the answer and the exact solutions first, then the formula, the givens, the
// steps, the interpolation and the check), with the steps' columns aligned.
QString WorkingText(const calc::Working& working, const QString& displayed);
