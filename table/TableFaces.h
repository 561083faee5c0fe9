#pragma once

#include <QFont>
#include <QString>

// The typefaces the factor tables are written in.

// A face whose digits all have one width, at base's size: values right-aligned in a column
// then line up on their decimal points. The system's fixed-pitch face: the application's
// Chinese face has proportional digits, a "1" narrower than a "0".
QFont TableDigitFont(const QFont& base);

// A face for the Chinese text of a PDF, at preferred's size: the first of preferred's
// families, then of some common Chinese faces, that draws every character of text with a
// glyph of its own. Noto CJK draws 金 with the glyph of the Kangxi radical ⾦ (U+2FA6), 页
// with that of ⻚, and a PDF names a glyph by the lowest character it stands for: a reader
// copying or searching "年金终值系数表" would get "年⾦终值系数表". Where no installed face
// keeps them apart, preferred itself.
QFont ExtractableChineseFont(const QFont& preferred, const QString& text);
