/*
 * Converts a factor-table lookup to an address and back. TableLinkHref writes the scheme, the
 * table's letters as the path, and three query parameters whose names depend on which way the
 * bracket runs. ParseTableLink reverses this: it tries both sets of names and accepts only a query
 * of exactly three items that each read as one finite number. Letters and KindOf share the
 * kLetters array, so a table's letters always round-trip to the same kind.
 */
#include "working/TableLink.h"

#include <QLocale>
#include <QUrlQuery>
#include <cmath>
#include <iterator>

using calc::FactorKind;

namespace {

// The letters of each table, in the order of calc::kFactorKinds.
constexpr const char* kLetters[] = {"FP", "PF", "FA", "PA", "CF", "CP"};
static_assert(std::size(kLetters) == std::size(calc::kFactorKinds));

QString Letters(FactorKind kind) {
    // Indexes kLetters by the enum's integer value, so each kind's value must equal its position
    // in calc::kFactorKinds.
    return QLatin1String(kLetters[static_cast<int>(kind)]);
}

// A linear search over the kinds with a case-sensitive comparison, so "pa" or an empty path finds
// nothing.
std::optional<FactorKind> KindOf(const QString& letters) {
    for (FactorKind kind : calc::kFactorKinds)
        if (Letters(kind) == letters)
            return kind;
    return std::nullopt;
}

// A link address carries its numbers in their shortest exact form; nothing shows them.
QString Number(double value) {
    // The shortest digits that read back to the same double, so 0.1 is written "0.1" and not with
    // its binary tail, and ParseTableLink recovers the exact value.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The parameter names of each form: the fixed one, then the two of the bracket.
struct Names {
    const char* fixed;
    const char* first;
    const char* second;
};

// Rates vary: n is fixed and i1, i2 bracket it. Periods vary: i is fixed and n1, n2 bracket it.
Names NamesOf(TableLink::Across across) {
    return across == TableLink::Across::Rates ? Names{"n", "i1", "i2"} : Names{"i", "n1", "n2"};
}

std::optional<double> NumberIn(const QUrlQuery& query, const char* name) {
    // Zero values means a missing name and two or more a repeated one; both give nothing.
    const QStringList values = query.allQueryItemValues(QLatin1String(name));
    if (values.size() != 1)
        return std::nullopt;
    bool ok = false;
    const double value = values.front().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QString TableLinkHref(const TableLink& link) {
    const Names names = NamesOf(link.across);
    return QStringLiteral("%1:%2?%3=%4&%5=%6&%7=%8")
        .arg(kTableLinkScheme, Letters(link.kind), QLatin1String(names.fixed), Number(link.fixed),
             QLatin1String(names.first), Number(link.first), QLatin1String(names.second),
             Number(link.second));
}

std::optional<TableLink> ParseTableLink(const QUrl& url) {
    if (url.scheme() != kTableLinkScheme)
        return std::nullopt;
    const std::optional<FactorKind> kind = KindOf(url.path());
    if (!kind)
        return std::nullopt;
    const QUrlQuery query(url);
    // With the three names the loop requires, this count refuses any extra parameter, e.g.
    // "?n=1&i1=0&i2=1&x=2". A repeated name also counts twice here.
    if (query.queryItems().size() != 3)
        return std::nullopt;
    // Rates' names are tried first. A query that mixes the two forms, such as n, i1 and n2,
    // matches neither and gives nothing.
    for (TableLink::Across across : {TableLink::Across::Rates, TableLink::Across::Periods}) {
        const Names names = NamesOf(across);
        const std::optional<double> fixed = NumberIn(query, names.fixed);
        const std::optional<double> first = NumberIn(query, names.first);
        const std::optional<double> second = NumberIn(query, names.second);
        if (fixed && first && second)
            return TableLink{*kind, across, *fixed, *first, *second};
    }
    return std::nullopt;
}
