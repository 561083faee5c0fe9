/*
 * Builds exact decimals three ways: from given digits, from a double's binary value expanded digit
 * for digit, and from C scientific text. Make and Of share Normalise, which strips leading zeros
 * and moves trailing zeros into the exponent; FromScientific skips it, keeping trailing zeros
 * because they count as shown digits.
 */
#include "calc/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// GCC 12 sees an impossible overlapping copy inside cpp_int's conversion to text.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace calc {

namespace {

// Drops trailing zeros into the exponent, so that 1200 is 12 × 10^2.
void Normalise(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    // All zeros, or no digits at all, becomes the zero decimal (digits "0", exponent 0), so isZero
    // holds.
    if (first == std::string::npos) {
        d = Decimal{};
        return;
    }
    d.digits.erase(0, first);
    const auto last = d.digits.find_last_not_of('0');
    // Example: "1200" with exponent 0 has its last nonzero digit at 1, so the exponent grows by 4
    // − 1 − 1 = 2 and the digits become "12".
    d.exponent += static_cast<long long>(d.digits.size() - 1 - last);
    d.digits.erase(last + 1);
}

} // namespace

Decimal Decimal::Make(bool negative, std::string digits, long long exponent) {
    Decimal d{negative, std::move(digits), exponent};
    Normalise(d);
    return d;
}

Decimal Decimal::Of(double value) {
    Decimal d;
    // Zero, infinities and NaN all give the zero decimal.
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0.0;
    int binaryExponent = 0;
    // |value| = mantissa × 2^(binaryExponent − 53), the mantissa a 53-bit integer.
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    const auto mantissa = static_cast<long long>(std::ldexp(fraction, 53));
    const int power = binaryExponent - 53;
    boost::multiprecision::cpp_int digits = mantissa;
    if (power >= 0) {
        digits <<= power;
    } else {
        // m / 2^k = m × 5^k / 10^k
        digits *= boost::multiprecision::pow(boost::multiprecision::cpp_int(5), -power);
        d.exponent = power;
    }
    d.digits = digits.str();
    Normalise(d);
    return d;
}

Decimal Decimal::FromScientific(const std::string& text) {
    Decimal d;
    std::size_t at = 0;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        ++at;
    }
    const std::size_t e = text.find_first_of("eE", at);
    d.digits.clear();
    for (std::size_t k = at; k < std::min(e, text.size()); ++k)
        if (text[k] != '.')
            d.digits += text[k];
    const long long firstPower = e == std::string::npos ? 0 : std::atoll(text.c_str() + e + 1);
    if (d.digits.find_first_not_of('0') == std::string::npos)
        return Decimal{};
    // Example: "-6.85998148446e-01" has 12 digits and first power −1, so the last digit's exponent
    // is −1 − 12 + 1 = −12.
    d.exponent = firstPower - static_cast<long long>(d.digits.size()) + 1;
    return d;
}

} // namespace calc
