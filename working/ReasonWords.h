#pragma once

#include "calc/Working.h"

#include <QString>

// Why a working has no result, in one sentence chosen by the fact its computation found:
// "利率 r = 0，i = 0 作除数：公式成为 0 / 0，没有值。". Empty where it has a result.
QString WhyText(const calc::Working& working);
