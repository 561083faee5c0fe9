#pragma once

#include <QString>
#include <optional>

// A power as plain text writes it, and as a PDF's text layer reads it: one notation wherever a
// reader copies a power.

// The superscript form of an exponent where every character has one ("10" → "¹⁰",
// "−(n − 1)" → "⁻⁽ⁿ⁻¹⁾", blanks dropped); nothing otherwise.
std::optional<QString> SuperscriptOf(const QString& exponent);

// An exponent as it follows its base in plain text: in superscript where every character has
// one, otherwise "^(…)" ("^(9.60402049657)").
QString PlainExponent(const QString& exponent);
