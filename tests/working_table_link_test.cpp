// The "查表" links of a working: the address written for a bracket, and the brackets read
// back from addresses, with every address that names none refused.
#include "tests/support/PrintQString.h"
#include "working/TableLink.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// Found by a failed comparison's message, beside TableLink (a calc::TableLookup).
namespace calc {
// Defined in namespace calc, beside TableLookup, so argument-dependent lookup lets gtest print a
// failed comparison as kind, direction, fixed value and the two bracket ends.
void PrintTo(const TableLookup& link, std::ostream* out) {
    *out << "kind " << static_cast<int>(link.kind) << ", "
         << (link.across == TableLink::Across::Rates ? "rates" : "periods") << " at " << link.fixed
         << ": " << link.first << " … " << link.second;
}
} // namespace calc

namespace {

using calc::FactorKind;
using Across = TableLink::Across;

// A rates bracket writes the fixed periods as n with i1 and i2, and a periods bracket writes the
// fixed rate as i with n1 and n2; 360 comes out without a decimal part, while 2.5 keeps its one.
TEST(TableLink, WritesTheBracketInItsShortestNumbers) {
    EXPECT_EQ(TableLinkHref({FactorKind::AnnuityPresent, Across::Rates, 360, 0, 1}),
              QStringLiteral("orvanta-table:PA?n=360&i1=0&i2=1"));
    EXPECT_EQ(TableLinkHref({FactorKind::ContinuousPresent, Across::Periods, 2.5, 7, 8}),
              QStringLiteral("orvanta-table:CP?i=2.5&n1=7&n2=8"));
}

// A nullopt row must be refused: the parser needs this scheme, an upper-case known code, and
// exactly the three parameters of one form, each once, in any order, with finite numbers, negative
// ones allowed.
TEST(TableLink, ReadsEachFormAndRefusesTheRest) {
    const struct {
        const char* name;
        const char* address;
        std::optional<TableLink> link;
    } rows[] = {
        {"rates at fixed periods", "orvanta-table:PA?n=360&i1=0&i2=1",
         TableLink{FactorKind::AnnuityPresent, Across::Rates, 360, 0, 1}},
        {"periods at a fixed rate", "orvanta-table:FA?i=10&n1=7&n2=8",
         TableLink{FactorKind::AnnuityFuture, Across::Periods, 10, 7, 8}},
        {"parameters in any order", "orvanta-table:FP?i2=5.25&n=12&i1=-0.5",
         TableLink{FactorKind::SingleSumFuture, Across::Rates, 12, -0.5, 5.25}},
        {"e^(rn)", "orvanta-table:CF?n=3&i1=4&i2=5",
         TableLink{FactorKind::ContinuousFuture, Across::Rates, 3, 4, 5}},
        {"e^(−rn)", "orvanta-table:CP?i=4&n1=3&n2=4",
         TableLink{FactorKind::ContinuousPresent, Across::Periods, 4, 3, 4}},
        {"another scheme", "https:PA?n=360&i1=0&i2=1", std::nullopt},
        {"an unknown table", "orvanta-table:XX?n=360&i1=0&i2=1", std::nullopt},
        {"lower-case letters", "orvanta-table:pa?n=360&i1=0&i2=1", std::nullopt},
        {"a parameter missing", "orvanta-table:PA?n=360&i1=0", std::nullopt},
        {"a parameter more", "orvanta-table:PA?n=360&i1=0&i2=1&n1=2", std::nullopt},
        {"a parameter twice", "orvanta-table:PA?n=360&i1=0&i1=1", std::nullopt},
        {"the two forms mixed", "orvanta-table:PA?n=360&i1=0&n2=1", std::nullopt},
        {"not a number", "orvanta-table:PA?n=abc&i1=0&i2=1", std::nullopt},
        {"not finite", "orvanta-table:PA?n=inf&i1=0&i2=1", std::nullopt},
        {"no parameters", "orvanta-table:PA", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each address goes through QUrl, as a clicked link would, and the optional result is
        // compared whole, so a wrong field and a missing link both fail.
        EXPECT_EQ(ParseTableLink(QUrl(QString::fromUtf8(row.address))), row.link);
    }
}

} // namespace
