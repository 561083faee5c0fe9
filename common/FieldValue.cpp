#include "common/FieldValue.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000';
}

// Full-width forms typed by a Chinese input method read as their ASCII twins. In Chinese
// punctuation mode the same input method types the ideographic full stop for the point.
char16_t toAscii(char16_t c) {
    if (c == u'\u3002')
        return u'.';
    if (c >= u'\uFF01' && c <= u'\uFF5E')
        return static_cast<char16_t>(c - 0xFEE0);
    return c;
}

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The numeric prefix, split into what decides its value.
struct NumberPrefix {
    bool negative = false;
    std::string digits;    // integer and fraction digits, without the point
    int pointPosition = 0; // how many of the digits stand before the point
    bool exponentNegative = false;
    std::string exponent;   // exponent digits, empty when there is none
    std::size_t length = 0; // how many characters of the text the number takes
};

std::optional<NumberPrefix> readPrefix(const std::u16string& s) {
    NumberPrefix n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        n.negative = s[i++] == u'-';
    bool seenPoint = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            n.digits += static_cast<char>(s[i]);
            if (!seenPoint)
                ++n.pointPosition;
        } else if (s[i] == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (n.digits.empty())
        return std::nullopt;
    n.length = i;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            negative = s[j++] == u'-';
        std::string exponent;
        for (; j < s.size() && isDigit(s[j]); ++j)
            exponent += static_cast<char>(s[j]);
        if (!exponent.empty()) {
            n.exponentNegative = negative;
            n.exponent = exponent;
            n.length = j;
        }
    }
    return n;
}

// The exponent digits as a number, saturated far beyond any double.
long long ExponentValue(const NumberPrefix& n) {
    constexpr long long kFar = 1'000'000'000;
    long long exponent = 0;
    for (char c : n.exponent) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > kFar)
            break;
    }
    return n.exponentNegative ? -exponent : exponent;
}

// The decimal exponent of the leading significant digit, saturated far beyond any double.
long long leadingExponent(const NumberPrefix& n) {
    const auto first = n.digits.find_first_not_of('0');
    long long position = static_cast<long long>(n.pointPosition) - static_cast<long long>(first);
    return position + ExponentValue(n);
}

// The text with every blank taken out and full-width forms read as ASCII.
std::u16string Compact(QStringView text) {
    std::u16string compact;
    compact.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        const char16_t c = toAscii(qc.unicode());
        if (!isBlank(c))
            compact += c;
    }
    return compact;
}

} // namespace

namespace {

double ValueOf(const std::optional<NumberPrefix>& prefix) {
    if (!prefix)
        return 0.0;
    const double sign = prefix->negative ? -1.0 : 1.0;
    if (prefix->digits.find_first_not_of('0') == std::string::npos)
        return sign * 0.0;

    const auto point = static_cast<std::size_t>(prefix->pointPosition);
    std::string ascii;
    ascii.append(prefix->digits, 0, point).append(1, '.').append(prefix->digits, point);
    if (!prefix->exponent.empty())
        ascii.append(prefix->exponentNegative ? "e-" : "e").append(prefix->exponent);
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    if (error == std::errc::result_out_of_range)
        magnitude = leadingExponent(*prefix) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return sign * magnitude;
}

calc::Decimal TypedOf(const std::optional<NumberPrefix>& prefix) {
    if (!prefix)
        return {};
    // digits × 10^(exponent − digits after the point)
    const auto afterPoint = static_cast<long long>(prefix->digits.size()) - prefix->pointPosition;
    return calc::Decimal::Make(prefix->negative, prefix->digits,
                               ExponentValue(*prefix) - afterPoint);
}

} // namespace

FieldReading ReadField(QStringView text) {
    const std::u16string compact = Compact(text);
    const std::optional<NumberPrefix> prefix = readPrefix(compact);
    FieldReading reading;
    reading.text = text.toString();
    reading.value = ValueOf(prefix);
    reading.typed = TypedOf(prefix);
    reading.number = prefix.has_value();
    reading.rest = compact.substr(prefix ? prefix->length : 0);
    return reading;
}

double ParseNumber(QStringView text) {
    return ValueOf(readPrefix(Compact(text)));
}

calc::Decimal TypedNumber(QStringView text) {
    return TypedOf(readPrefix(Compact(text)));
}

bool ReadInPart(QStringView text, bool percentField) {
    return ReadField(text).readInPart(percentField);
}

std::optional<std::int16_t> RoundToInteger(double value) {
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<float> HeldValue(double value) {
    const float held = static_cast<float>(value);
    if (!std::isfinite(held))
        return std::nullopt;
    return held;
}
