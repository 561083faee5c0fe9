#pragma once

#include "calc/Decimal.h"

#include <QString>

// The text of a single-precision result: a blank for 0 and above or "-" below, then the
// value rounded to at most 7 significant digits with trailing zeros dropped and no "0"
// before the point (" .5"). Magnitudes from 1E-5 up to, not including, 1E+7 are written
// in fixed form, all others as mantissa and exponent: " 1.234568E+08", "-2.5E-06".
QString NumberText(float value);

// The value of an exact solution as the working prints it, its digits as given (trailing
// zeros are digits too): fixed from 10⁻⁶ up to below 10¹² ("0.685998148446", "100"), else
// with an exponent, so that no zero stands where no digit is known ("3.05710708720E+12",
// "−1.00000000000E-98"). The minus sign of print.
QString SolutionText(const calc::Decimal& value);
