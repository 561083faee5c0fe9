#include "working/WorkingHtml.h"

#include "working/TableLink.h"
#include "working/WorkingText.h"

#include <QStringList>
#include <optional>
#include <string_view>

namespace {

std::optional<double> InputNamed(const calc::Working& working, std::string_view name) {
    for (const calc::Quantity& q : working.inputs)
        if (q.name == name)
            return q.value;
    return std::nullopt;
}

bool StartsWith(const std::string& text, std::string_view start) {
    return std::string_view(text).substr(0, start.size()) == start;
}

// The table entries an equal series' interpolation read: its rate between two steps of
// (P/A, i, n) or (F/A, i, n) at its periods, or its periods between two steps at its rate.
std::optional<TableLink> InterpolationTable(const calc::Working& working) {
    if (!working.interpolation)
        return std::nullopt;
    const calc::Interpolation& in = *working.interpolation;
    const bool present = working.title.find("（根据现值）") != std::string::npos;
    const calc::FactorKind kind =
        present ? calc::FactorKind::AnnuityPresent : calc::FactorKind::AnnuityFuture;
    if (StartsWith(working.title, "等额系列求利率"))
        if (const std::optional<double> periods = InputNamed(working, "期数 n"))
            return TableLink{kind, TableLink::Across::Rates, *periods, in.before.step, in.at.step};
    if (StartsWith(working.title, "等额系列求期数"))
        if (const std::optional<double> rate = InputNamed(working, "利率 r"))
            return TableLink{kind, TableLink::Across::Periods, *rate, in.before.step, in.at.step};
    return std::nullopt;
}

} // namespace

QString WorkingHtml(const calc::Working& working, const QString& displayed) {
    QString html;
    for (const QString& line :
         WorkingText(working, displayed).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += QStringLiteral("<p style=\"margin: 0; white-space: pre-wrap\">") +
                line.toHtmlEscaped() + QStringLiteral("</p>\n");
    if (const std::optional<TableLink> link = InterpolationTable(working))
        html += QStringLiteral("<p><a href=\"%1\">查表</a></p>\n")
                    .arg(TableLinkHref(*link).toHtmlEscaped());
    return html;
}
