#pragma once

#include "calc/Decimal.h"

#include <string>

// A decimal written the way a user types it ("-1199.99", "1e-6"), for tests of the exact
// solutions that cannot read fields.
inline calc::Decimal TypedDecimal(std::string text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.erase(0, 1);
    }
    long long exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        exponent = std::stoll(text.substr(e + 1));
        text.erase(e);
    }
    if (const auto point = text.find('.'); point != std::string::npos) {
        exponent -= static_cast<long long>(text.size() - point - 1);
        text.erase(point, 1);
    }
    return calc::Decimal::Make(negative, text, exponent);
}

// A decimal in the plain form a test writes its expectations in: "−" never, "-99.25",
// "1.5e-7" as "15e-8", digits and the power of the last one, no rounding.
inline std::string PlainDecimal(const calc::Decimal& d) {
    return (d.negative && !d.isZero() ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
}
