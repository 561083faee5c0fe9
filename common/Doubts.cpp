#include "common/Doubts.h"

#include "common/FieldValue.h"

#include <algorithm>
#include <cmath>

namespace {

// A difference in percent, with three significant digits and never in exponent form.
QString PercentText(double percent) {
    return QString::number(percent, percent < 1000 ? 'g' : 'f', percent < 1000 ? 3 : 0);
}

// A text shown in a note: a long one cut to its beginning.
QString Quoted(const QString& text) {
    constexpr int kLongest = 24;
    return text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("…");
}

QString WithUnit(const QString& number, const std::string& unit) {
    return unit.empty() ? number : number + QLatin1Char(' ') + QString::fromStdString(unit);
}

// How far the shown answer lies from the nearest exact solution, when that is too far.
QString FarFromExact(double shown, const calc::ExactSolution& exact) {
    if (exact.solutions.empty())
        return QStringLiteral("方程 %1 没有实数解").arg(QString::fromStdString(exact.equation));
    const auto nearest = std::min_element(
        exact.solutions.begin(), exact.solutions.end(), [shown](const auto& a, const auto& b) {
            return std::fabs(shown - a.value) < std::fabs(shown - b.value);
        });
    const double difference = std::fabs(shown - nearest->value);
    const QString solution =
        QStringLiteral("精确解 %1 = %2")
            .arg(QString::fromStdString(exact.symbol),
                 WithUnit(QString::fromStdString(nearest->digits), exact.unit));
    if (nearest->value == 0.0) {
        if (difference <= kDoubtfulFromZero)
            return {};
        return QStringLiteral("与%1 相差 %2")
            .arg(solution, WithUnit(QString::number(difference, 'g', 3), exact.unit));
    }
    const double fraction = difference / std::fabs(nearest->value);
    if (fraction <= kDoubtfulFraction)
        return {};
    return QStringLiteral("与%1 相差约 %2%").arg(solution, PercentText(100 * fraction));
}

} // namespace

QStringList AnswerDoubts(const calc::Working& working) {
    QStringList clauses;
    if (!working.result)
        return clauses;
    if (working.interpolation && working.interpolation->extrapolated)
        clauses << QStringLiteral("逐步搜索的读数是外推所得（目标值不在插值所连两步的值之间）");
    if (working.exact) {
        // The answer as the field shows it: held in single precision.
        const double shown = static_cast<float>(*working.result);
        const QString far = FarFromExact(shown, *working.exact);
        if (!far.isEmpty())
            clauses << far;
    }
    return clauses;
}

QString ReadingDoubt(QStringView text, bool percentField) {
    if (!ReadInPart(text, percentField))
        return {};
    return QStringLiteral("「%1」读作 %2，其余字符未读入")
        .arg(Quoted(text.toString()), Quoted(QString::fromStdString(TypedNumber(text).text())));
}

QString DoubtNote(const QStringList& clauses) {
    if (clauses.isEmpty())
        return {};
    return QStringLiteral("存疑：") + clauses.join(QStringLiteral("；")) + QStringLiteral("。");
}
