#pragma once

#include "calc/Decimal.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string>

// A field's text read once, for everything a press needs of it: the number in double
// precision (ParseNumber), the same exactly as typed (TypedNumber), and how much of the text
// the number took (ReadInPart).
struct FieldReading {
    QString text;
    double value = 0.0;
    calc::Decimal typed;
    bool number = false; // the text starts with a number at all
    // What is left after the number, blanks taken out and full-width forms read as ASCII.
    std::u16string rest;

    // Whether only part of the text was read; a lone "%" in a percent field counts as read.
    bool readInPart(bool percentField) const {
        return !rest.empty() && !(percentField && number && rest == u"%");
    }
};
FieldReading ReadField(QStringView text);

// The number at the start of a field text. Blanks anywhere are skipped; then the longest
// prefix of the form [sign] digits [. digits] [E [sign] digits] is read, with "." as the
// decimal point whatever the locale. Full-width digits, signs, point and E, the ideographic
// full stop (as the point) and the ideographic blank read like their ASCII forms. No number at all
// reads as 0; a number beyond the double range reads as an infinity of its sign.
double ParseNumber(QStringView text);

// The same number exactly as typed: the digits ParseNumber reads, with no rounding.
calc::Decimal TypedNumber(QStringView text);

// Whether ParseNumber reads only part of the text: something other than blanks stands after
// the number it takes ("80,000" reads 80, "1.2.3" reads 1.2), or there is no number at all
// ("abc" reads 0). The empty text is read whole, as 0. In a field that holds a percent a lone
// "%" after the number says what the field means anyway ("10%" is 10 %), so there the text
// counts as read whole.
bool ReadInPart(QStringView text, bool percentField);

// The nearest integer, halves to even; nothing when it lies outside −32768..32767.
std::optional<std::int16_t> RoundToInteger(double value);

// The value held in single precision; nothing when single precision cannot hold it.
std::optional<float> HeldValue(double value);
