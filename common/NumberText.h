#pragma once

#include "calc/Decimal.h"

#include <QString>
#include <string>

// Every number the program writes as text, in a few named styles: the window's own result
// text; the working's numbers as a person writes them; a number as typed; an exact solution.
// Nothing else turns a number a person reads into text (a link's address and the pixels of
// an HTML image tag are not read).

// ---- The window's result text ----------------------------------------------------------

// The text of a single-precision result: a blank for 0 and above or "-" below, then the
// value rounded to at most 7 significant digits with trailing zeros dropped and no "0"
// before the point (" .5"). Magnitudes from 1E-5 up to, not including, 1E+7 are written
// in fixed form, all others as mantissa and exponent: " 1.234568E+08", "-2.5E-06".
QString NumberText(float value);

// ---- The working: numbers as a person writes them ----------------------------------------
// The minus sign of print "−", no exponent from 10⁻⁶ up to 10¹⁵ (1000000, not 1e+06), beyond
// that "1.5 × 10⁻⁷", and no digits that carry no meaning.

// A value single precision holds, to the fewest digits that read back as it: 0.1f is "0.1".
QString WrittenHeld(float value);
// A double that is a single-precision value, as above; any other double to ten digits.
QString WrittenHeld(double value);
// A value computed on the way, rounded to `significant` digits, trailing zeros dropped.
QString WrittenComputed(double value, int significant = 10);
// ±digits with the first digit at the power of ten firstPower, the digits kept as given.
QString WrittenDigits(bool negative, const std::string& digits, long long firstPower);
// A decimal as the working writes it: "0.000001", "1.5 × 10⁻⁷".
QString WrittenDecimal(const calc::Decimal& value);
// One plus a written rate: "(1 + 5 %)", and "(1 − 99.9 %)" for a rate below zero.
QString OnePlus(const QString& rate);
// An exponent in superscript digits: "⁻¹⁴"; an index in subscript digits: "₁₂".
QString Superscript(const QString& exponent);
QString Subscript(int index);
// A power of ten in superscript digits: "⁻¹⁴", "³⁰".
QString PowerOfTenText(int exponent);
// A whole number, a count or an exponent, its minus as on paper: "360", "−3".
QString WholeText(long long value);
// A time on an axis, to at most `significant` digits without trailing zeros: "0", "2.5".
QString TimeText(double time, int significant);

// ---- Rough figures in notes and marks -----------------------------------------------------
// A difference in percent to three digits, whole from a thousand on: "25.7", "1235".
QString PercentDifferenceText(double percent);
// A distance to three digits: "0.02", "1.1e+03".
QString ThreeDigitsText(double value);
// A distance in steps: to three digits below a hundred, in whole steps above, and as a person
// writes a far or a tiny distance ("3.06 × 10¹²", "不到 0.001").
QString StepsText(double steps);

// ---- A number as typed -----------------------------------------------------------------
// "1199.99", "−0.000001", "3.4E+38" (beyond fifteen digits before or five zeros after the
// point), the minus sign of print.
QString TypedText(const calc::Decimal& value);

// ---- A factor table ----------------------------------------------------------------------
// A whole number of units of the last decimal, to `decimals` places: "77217", 4 → "7.7217".
std::string TableFixedText(std::string units, int decimals);
// A mantissa's digits and a power of ten as printf writes them: "87771", 113 → "8.7771e+113".
std::string TableExponentText(const std::string& digits, int exponent);
// A rate in hundredths of a percent, as short as it is: "5%", "2.5%", "0.01%".
QString PercentText(int hundredths);

// ---- An exact solution -----------------------------------------------------------------

// The value of an exact solution as the working prints it, its digits as given (trailing
// zeros are digits too): fixed from 10⁻⁶ up to below 10¹² ("0.685998148446", "100"), else
// with an exponent, so that no zero stands where no digit is known ("3.05710708720E+12",
// "−1.00000000000E-98"). The minus sign of print.
QString SolutionText(const calc::Decimal& value);
