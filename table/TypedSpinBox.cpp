#include "table/TypedSpinBox.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

std::optional<TypedNumber> ReadTypedNumber(const QString& bare, const QLocale& locale,
                                           int decimals) {
    QString text = bare;
    text.replace(locale.decimalPoint(), QStringLiteral("."));
    text.replace(locale.negativeSign(), QStringLiteral("-"));
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)\\.?(\\d*)$"));
    const QRegularExpressionMatch parts = number.match(text);
    if (!parts.hasMatch() || parts.captured(2).size() + parts.captured(3).size() == 0)
        return std::nullopt;
    const bool negative = parts.captured(1) == QStringLiteral("-");
    // Digits beyond a double's range are still a number, one beyond any limit.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        const double beyond = negative ? -HUGE_VAL : HUGE_VAL;
        return TypedNumber{beyond, beyond};
    }
    // Rounded by its digits, half up: the double nearest 2.345 lies a hair below it.
    const QString fraction = parts.captured(3);
    if (fraction.size() <= decimals)
        return TypedNumber{value, value};
    const QString kept = parts.captured(2) + fraction.left(decimals);
    const double unit = std::pow(10.0, decimals);
    double units = kept.toDouble() + (fraction.at(decimals) >= QLatin1Char('5') ? 1 : 0);
    return TypedNumber{value, (negative ? -units : units) / unit};
}
