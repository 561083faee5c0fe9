#pragma once

#include <QString>

// The text of a single-precision result: a blank for 0 and above or "-" below, then the
// value rounded to at most 7 significant digits with trailing zeros dropped and no "0"
// before the point (" .5"). Magnitudes from 1E-5 up to, not including, 1E+7 are written
// in fixed form, all others as mantissa and exponent: " 1.234568E+08", "-2.5E-06".
QString NumberText(float value);
