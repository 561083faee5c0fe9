/*
 * Writes an exponent in superscript characters through a paired table, or in caret form when any
 * one character has no superscript.
 */
#include "common/Powers.h"

std::optional<QString> SuperscriptOf(const QString& exponent) {
    // Each character here pairs with the one at the same index of `to`, so the two strings must
    // stay aligned; both the print minus and the hyphen map to ⁻.
    static const QString from = QStringLiteral("0123456789−-+()nijmr");
    static const QString to = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻⁻⁺⁽⁾ⁿⁱʲᵐʳ");
    QString written;
    for (QChar c : exponent) {
        if (c == QLatin1Char(' '))
            continue;
        const qsizetype at = from.indexOf(c);
        if (at < 0)
            return std::nullopt;
        written += to[at];
    }
    return written;
}

QString PlainExponent(const QString& exponent) {
    if (const std::optional<QString> superscript = SuperscriptOf(exponent))
        return *superscript;
    return QStringLiteral("^(") + exponent + QLatin1Char(')');
}
