/*
 * Turns numbers into the text a working shows. Held floats are written with the shortest digits
 * that read back as the float, and computed doubles are rounded by printf to a digit count. Both
 * then go through Decimal::FromScientific and its written() for layout. WrittenDigits and its
 * helper Magnitude lay out a digit string themselves and put the print minus sign before
 * negatives.
 */
#include "calc/WrittenNumber.h"

#include "calc/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace calc {

namespace {

const char* const kMinus = "−";

// A number in C's "%e" form ("-1.2345e-07") as a working writes it.
std::string WrittenScientific(const std::string& text) {
    return Decimal::FromScientific(text).written();
}

// Drops trailing '0' characters, but an all-zero string keeps its first one: "000" becomes "0" and
// "1.500" becomes "1.5".
std::string Trimmed(std::string digits) {
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 1 : last + 1);
    return digits;
}

} // namespace

// Maps ASCII digits and signs and silently drops any other character, so "+07" gives "⁺⁰⁷".
std::string Superscript(const std::string& exponent) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string written;
    for (char c : exponent) {
        if (c >= '0' && c <= '9')
            written += kDigits[c - '0'];
        else if (c == '-')
            written += "⁻";
        else if (c == '+')
            written += "⁺";
    }
    return written;
}

namespace {

// The digits without their sign, laid out around the point or with a power of ten.
std::string Magnitude(const std::string& digits, long long firstPower) {
    // Built by appending only: GCC 12 warns falsely of an overlapping copy where a literal
    // is put before a string (-Wrestrict).
    const auto count = static_cast<long long>(digits.size());
    std::string written;
    // Outside the plain range there is one digit before the point, then the power: "123" at power
    // 15 gives "1.23 × 10¹⁵".
    if (firstPower >= 15 || firstPower < -6) {
        written.append(digits, 0, 1);
        if (count > 1)
            written.append(1, '.').append(digits, 1);
        return written.append(" × 10").append(Superscript(std::to_string(firstPower)));
    }
    // Below one, −firstPower − 1 zeros follow "0.": "25" at power −3 gives "0.0025".
    if (firstPower < 0)
        return written.append("0.")
            .append(static_cast<std::size_t>(-firstPower - 1), '0')
            .append(digits);
    const auto beforePoint = static_cast<std::size_t>(firstPower + 1);
    // When the digits end before the point, zeros fill the integer part: "12" at power 4 gives
    // "12000"; otherwise "12345" at power 1 gives "12.345".
    if (digits.size() <= beforePoint)
        return written.append(digits).append(beforePoint - digits.size(), '0');
    return written.append(digits, 0, beforePoint).append(1, '.').append(digits, beforePoint);
}

} // namespace

std::string Subscript(const std::string& index) {
    static const char* const kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string written;
    for (char c : index)
        if (c >= '0' && c <= '9')
            written += kDigits[c - '0'];
    return written;
}

// A string with no nonzero digit, the empty one included, gives "0" with no sign, so a negative
// zero is never written "−0".
std::string WrittenDigits(bool negative, const std::string& digits, long long firstPower) {
    if (digits.find_first_not_of('0') == std::string::npos)
        return std::string(1, '0');
    std::string written = Magnitude(digits, firstPower);
    if (negative)
        written.insert(0, kMinus);
    return written;
}

// to_chars in scientific form with no precision gives the shortest round-tripping digits, "1e-01"
// for 0.1f.
std::string WrittenHeld(float value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "无值" : (value < 0 ? "−∞" : "∞");
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return WrittenScientific(std::string(text, end.ptr));
}

// The range test runs before the float conversion. NaN and the infinities fail it and reach
// WrittenComputed, which writes them as fixed texts.
std::string WrittenHeld(double value) {
    const bool fitsSingle =
        std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
    if (fitsSingle && static_cast<double>(static_cast<float>(value)) == value)
        return WrittenHeld(static_cast<float>(value));
    return WrittenComputed(value, 10);
}

std::string WrittenComputed(double value, int significant) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "无值" : (value < 0 ? "−∞" : "∞");
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
    std::string scientific = text;
    // Trailing zeros of the mantissa carry no meaning here.
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        mantissa = Trimmed(mantissa);
        // A mantissa of zeros after the point is left ending in '.': "3.000" becomes "3." and then
        // "3".
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return WrittenScientific(mantissa + scientific.substr(e));
}

// Only the print minus is recognised, so a rate starting with an ASCII hyphen still gets "1 + ".
std::string OnePlus(const std::string& rate) {
    const std::string minus = kMinus;
    if (rate.compare(0, minus.size(), minus) == 0)
        return "(1 − " + rate.substr(minus.size()) + ")";
    return "(1 + " + rate + ")";
}

} // namespace calc
