#include "table/FactorText.h"

#include <cstdlib>

using calc::FactorKind;

namespace {

// Each table's name and, for the discrete factors, the letters between the parentheses of
// "(P/A, i, n)"; in the order of FactorKind.
struct KindTexts {
    const char* title;
    const char* letters;
};
constexpr KindTexts kKindTexts[] = {
    {"复利终值系数表", "F/P"}, {"复利现值系数表", "P/F"},       {"年金终值系数表", "F/A"},
    {"年金现值系数表", "P/A"}, {"连续复利终值系数表", nullptr}, {"连续复利现值系数表", nullptr},
};

const KindTexts& TextsOf(FactorKind kind) {
    return kKindTexts[static_cast<int>(kind)];
}

} // namespace

QString FactorTitle(FactorKind kind) {
    return QString::fromUtf8(TextsOf(kind).title);
}

QString FactorNotation(FactorKind kind) {
    // Superscript letters, as printed: e to the power rn.
    if (kind == FactorKind::ContinuousFuture)
        return QStringLiteral("eʳⁿ");
    if (kind == FactorKind::ContinuousPresent)
        return QStringLiteral("e⁻ʳⁿ");
    return CellNotation(kind, QStringLiteral("i"), QStringLiteral("n"));
}

QString CellNotation(FactorKind kind, const QString& rate, const QString& periods) {
    if (kind == FactorKind::ContinuousFuture)
        return QStringLiteral("e^(%1 × %2)").arg(rate, periods);
    if (kind == FactorKind::ContinuousPresent)
        return QStringLiteral("e^(−%1 × %2)").arg(rate, periods);
    return QStringLiteral("(%1, %2, %3)").arg(QLatin1String(TextsOf(kind).letters), rate, periods);
}

QString RateLetter(FactorKind kind) {
    return TextsOf(kind).letters ? QStringLiteral("i") : QStringLiteral("r");
}
