#include "table/FactorText.h"

#include <cmath>
#include <cstdlib>

using calc::FactorKind;

namespace {

bool IsContinuous(FactorKind kind) {
    return kind == FactorKind::ContinuousFuture || kind == FactorKind::ContinuousPresent;
}

// The letters between the parentheses of a discrete factor: "P/A".
QString FactorLetters(FactorKind kind) {
    switch (kind) {
    case FactorKind::SingleSumFuture:
        return QStringLiteral("F/P");
    case FactorKind::SingleSumPresent:
        return QStringLiteral("P/F");
    case FactorKind::AnnuityFuture:
        return QStringLiteral("F/A");
    case FactorKind::AnnuityPresent:
        return QStringLiteral("P/A");
    case FactorKind::ContinuousFuture:
    case FactorKind::ContinuousPresent:
        break;
    }
    return {};
}

} // namespace

QString FactorTitle(FactorKind kind) {
    switch (kind) {
    case FactorKind::SingleSumFuture:
        return QStringLiteral("复利终值系数表");
    case FactorKind::SingleSumPresent:
        return QStringLiteral("复利现值系数表");
    case FactorKind::AnnuityFuture:
        return QStringLiteral("年金终值系数表");
    case FactorKind::AnnuityPresent:
        return QStringLiteral("年金现值系数表");
    case FactorKind::ContinuousFuture:
        return QStringLiteral("连续复利终值系数表");
    case FactorKind::ContinuousPresent:
        return QStringLiteral("连续复利现值系数表");
    }
    return {};
}

QString FactorNotation(FactorKind kind) {
    if (kind == FactorKind::ContinuousFuture)
        return QStringLiteral("e^(rn)");
    if (kind == FactorKind::ContinuousPresent)
        return QStringLiteral("e^(−rn)");
    return CellNotation(kind, QStringLiteral("i"), QStringLiteral("n"));
}

QString CellNotation(FactorKind kind, const QString& rate, const QString& periods) {
    if (kind == FactorKind::ContinuousFuture)
        return QStringLiteral("e^(%1 × %2)").arg(rate, periods);
    if (kind == FactorKind::ContinuousPresent)
        return QStringLiteral("e^(−%1 × %2)").arg(rate, periods);
    return QStringLiteral("(%1, %2, %3)").arg(FactorLetters(kind), rate, periods);
}

QString RateLetter(FactorKind kind) {
    return IsContinuous(kind) ? QStringLiteral("r") : QStringLiteral("i");
}

QString PercentText(int hundredths) {
    const int whole = std::abs(hundredths) / 100;
    const int fraction = std::abs(hundredths) % 100;
    QString text = hundredths < 0 ? QStringLiteral("-") : QString();
    text += QString::number(whole);
    if (fraction % 10 != 0)
        text += QStringLiteral(".%1").arg(fraction, 2, 10, QLatin1Char('0'));
    else if (fraction != 0)
        text += QStringLiteral(".%1").arg(fraction / 10);
    return text + QLatin1Char('%');
}

QString FactorValueText(double value, int decimals) {
    if (std::isnan(value))
        return QStringLiteral("—");
    if (std::isinf(value))
        return QStringLiteral("溢出");
    return QString::number(value, std::fabs(value) < kLargestWrittenOut ? 'f' : 'e', decimals);
}
