#include "working/WorkingText.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A number as it is held: a single-precision value in its shortest text ("0.1", not
// "0.100000001"), any other double to ten significant digits.
QString Held(double value) {
    char text[64];
    const bool fitsSingle =
        std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
    if (fitsSingle && static_cast<double>(static_cast<float>(value)) == value) {
        const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value));
        return QString::fromLatin1(text, static_cast<int>(end.ptr - text));
    }
    return QString::asprintf("%.10g", value);
}

QString Computed(double value) {
    return QString::asprintf("%.10g", value);
}

QString WithUnit(const QString& number, const std::string& unit) {
    return unit.empty() ? number : number + QLatin1Char(' ') + QString::fromStdString(unit);
}

QString QuantityText(const calc::Quantity& q, const QString& number) {
    return QString::fromStdString(q.name) + QStringLiteral(" = ") + WithUnit(number, q.unit);
}

void AddSteps(QStringList& lines, const calc::Working& working) {
    if (working.steps.empty())
        return;
    const QString stepHeader = QString::fromStdString(
        working.chart.xLabel.empty() ? working.resultName : working.chart.xLabel);
    const QString sumHeader = QString::fromStdString(working.chart.yLabel);
    lines << QStringLiteral("逐步搜索：");
    const int width = std::max(14, static_cast<int>(stepHeader.size()) + 4);
    lines << QStringLiteral("  ") + stepHeader.leftJustified(width) + sumHeader;
    const auto& interpolation = working.interpolation;
    for (const calc::SearchStep& step : working.steps) {
        QString row = QStringLiteral("  ") + Held(step.step).leftJustified(width) + Held(step.sum);
        if (interpolation && step.step == interpolation->at.step)
            row += QStringLiteral("  ← 达到目标");
        else if (interpolation && step.step == interpolation->before.step)
            row += QStringLiteral("  ← 前一步");
        lines << row;
    }
}

void AddInterpolation(QStringList& lines, const calc::Working& working) {
    if (!working.interpolation)
        return;
    const calc::Interpolation& in = *working.interpolation;
    const QString x = QString::fromStdString(working.resultSymbol);
    lines << QStringLiteral("插值：%1 = %1₁ + (S₁ − T) / (S₁ − S₂) × (%1₂ − %1₁) = "
                            "%2 + (%3 − %4) / (%3 − %5) × (%6 − %2) = %7")
                 .arg(x, Held(in.before.step), Held(in.before.sum), Held(in.target),
                      Held(in.at.sum), Held(in.at.step), Computed(in.result));
}

QString MultiplicityText(int multiplicity) {
    if (multiplicity == 2)
        return QStringLiteral("（重根：曲线在此与目标相切）");
    if (multiplicity > 2)
        return QStringLiteral("（%1 重根）").arg(multiplicity);
    return {};
}

// The exact solutions, each on a line of its own that begins "精确解" with "i = …" or
// "n = …" as its first figure, so that a program can read them too.
void AddExact(QStringList& lines, const calc::Working& working) {
    if (!working.exact)
        return;
    const calc::ExactSolution& exact = *working.exact;
    const QString equation = QString::fromStdString(exact.equation);
    const QString symbol = QString::fromStdString(exact.symbol);
    const QString range = QString::fromStdString(exact.range);
    if (exact.solutions.empty()) {
        lines << QStringLiteral("精确解：无实数解");
        const QString why = QString::fromStdString(exact.why);
        lines << (equation.isEmpty() ? why : QStringLiteral("方程 %1：%2").arg(equation, why));
    } else {
        const auto count = static_cast<int>(exact.solutions.size());
        if (count > 1)
            lines << QStringLiteral("共 %1 个实数解（方程 %2，%3）：")
                         .arg(QString::number(count), equation, range);
        for (const calc::RealSolution& solution : exact.solutions) {
            QString line =
                QStringLiteral("精确解：%1 = %2")
                    .arg(symbol, WithUnit(QString::fromStdString(solution.digits), exact.unit));
            line += MultiplicityText(solution.multiplicity);
            if (working.result) {
                const double shown = static_cast<float>(*working.result);
                line += QStringLiteral("，与结果相差 %1")
                            .arg(WithUnit(Computed(shown - solution.value), exact.unit));
            }
            if (count == 1)
                line += QStringLiteral("（解方程 %1）").arg(equation);
            lines << line;
        }
    }
    for (const std::string& note : exact.notes)
        lines << QStringLiteral("说明：") + QString::fromStdString(note);
}

} // namespace

QString WorkingText(const calc::Working& working, const QString& displayed) {
    QStringList lines;
    lines << QString::fromStdString(working.title);
    if (!working.formula.empty())
        lines << QStringLiteral("公式：") + QString::fromStdString(working.formula);
    for (const calc::Quantity& q : working.inputs)
        lines << QStringLiteral("已知：") + QuantityText(q, Held(q.value));
    for (const calc::Quantity& q : working.intermediates)
        lines << QStringLiteral("计算：") + QuantityText(q, Held(q.value));
    AddSteps(lines, working);
    AddInterpolation(lines, working);
    if (!displayed.isEmpty()) {
        const QString name = QString::fromStdString(working.resultName);
        const QString value = WithUnit(displayed.trimmed(), working.resultUnit);
        lines << QStringLiteral("结果：") + (name.isEmpty() ? value : name + " = " + value);
    }
    if (!working.why.empty())
        lines << QStringLiteral("原因：") + QString::fromStdString(working.why);
    AddExact(lines, working);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
