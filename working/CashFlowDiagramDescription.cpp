#include "working/CashFlowDiagramDescription.h"

#include "working/CashFlowDiagramAxis.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

const QString kPeriodsUnknownNote = QStringLiteral("n = ?");
const QString kLabelEquals = QStringLiteral(" = ");

// Arrows said together: alike (same direction, label and unknown), at periods one after
// another.
struct Run {
    const CashFlowArrow* arrow;
    double from;
    double to;
};

// The amount as said: "80000（PV）" of "PV = 80000", "FV（未知）" of "FV = ?", and a label
// that names no amount as it stands.
QString AmountText(const CashFlowArrow& arrow) {
    const qsizetype equals = arrow.label.lastIndexOf(kLabelEquals);
    if (equals < 0)
        return arrow.unknown ? arrow.label + QStringLiteral("（未知）") : arrow.label;
    const QString name = arrow.label.left(equals).trimmed();
    const QString value = arrow.label.mid(equals + kLabelEquals.size()).trimmed();
    if (value == QLatin1String("?"))
        return name + QStringLiteral("（未知）");
    return value + QStringLiteral("（") + name + QStringLiteral("）");
}

// The arrows on the axis in order of time, runs of alike arrows at consecutive whole periods
// joined. Sorted by time, an arrow can only continue the latest run of its kind.
std::vector<Run> Runs(const CashFlow& flow, int end) {
    std::vector<const CashFlowArrow*> arrows;
    for (const CashFlowArrow& arrow : flow.arrows)
        if (CashFlowOnAxis(arrow, end))
            arrows.push_back(&arrow);
    std::stable_sort(
        arrows.begin(), arrows.end(),
        [](const CashFlowArrow* a, const CashFlowArrow* b) { return a->time < b->time; });
    std::vector<Run> runs;
    // A long series has tens of thousands of arrows: the kind is compared, never written out.
    std::map<std::tuple<bool, bool, QString>, std::size_t> latestOfKind;
    for (const CashFlowArrow* arrow : arrows) {
        const auto kind = std::make_tuple(arrow->direction < 0, arrow->unknown, arrow->label);
        const auto latest = latestOfKind.find(kind);
        if (latest != latestOfKind.end() && runs[latest->second].to + 1 == arrow->time &&
            arrow->time == std::floor(arrow->time)) {
            runs[latest->second].to = arrow->time;
            continue;
        }
        latestOfKind.insert_or_assign(kind, runs.size());
        runs.push_back({arrow, arrow->time, arrow->time});
    }
    return runs;
}

QString RunText(const CashFlow& flow, int end, const Run& run) {
    const QString direction =
        run.arrow->direction < 0 ? QStringLiteral("向下 ") : QStringLiteral("向上 ");
    if (run.from == run.to)
        return QStringLiteral("第 ") + CashFlowTimeText(flow, end, run.from) +
               QStringLiteral(" 期") + direction + AmountText(*run.arrow);
    return QStringLiteral("第 ") + CashFlowTimeText(flow, end, run.from) + QStringLiteral(" 至 ") +
           CashFlowTimeText(flow, end, run.to) + QStringLiteral(" 期每期") + direction +
           AmountText(*run.arrow);
}

} // namespace

QStringList CashFlowNotes(const CashFlow& flow) {
    QStringList notes;
    if (!flow.unknownNote.isEmpty())
        notes << flow.unknownNote;
    if (flow.periodsUnknown && !notes.contains(kPeriodsUnknownNote))
        notes << kPeriodsUnknownNote;
    return notes;
}

QString CashFlowDescription(const CashFlow& flow) {
    const int end = CashFlowAxisEnd(flow);
    QStringList parts{QStringLiteral("时间轴 0 至 ") + CashFlowTimeText(flow, end, end) +
                      QStringLiteral(" 期")};
    for (const Run& run : Runs(flow, end))
        parts << RunText(flow, end, run);
    const QStringList notes = CashFlowNotes(flow);
    if (!notes.isEmpty())
        parts << QStringLiteral("未知 ") + notes.join(QStringLiteral("，"));
    return parts.join(QStringLiteral("；"));
}
