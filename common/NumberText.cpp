#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void dropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

} // namespace

QString NumberText(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    const char* sign = value < 0.0f ? "-" : " ";
    if (magnitude == 0.0)
        return QStringLiteral(" 0");

    // Seven significant digits, correctly rounded: "d.dddddde±x".
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 6)
            .ptr;
    const std::string scientific(buffer, end);
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, 1);
    digits.append(scientific, 2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    dropTrailingZeros(digits);

    std::string text = sign;
    if (exponent >= -5 && exponent <= 6) {
        if (exponent < 0) {
            text.append(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0');
            text.append(digits);
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent + 1);
            if (digits.size() < integerDigits)
                digits.append(integerDigits - digits.size(), '0');
            text.append(digits, 0, integerDigits);
            if (digits.size() > integerDigits)
                text.append(1, '.').append(digits, integerDigits);
        }
    } else {
        text.append(digits, 0, 1);
        if (digits.size() > 1)
            text.append(1, '.').append(digits, 1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        text += exponentText;
    }
    return QString::fromStdString(text);
}

QString SolutionText(const calc::Decimal& value) {
    if (value.isZero())
        return QStringLiteral("0");
    const std::string& digits = value.digits;
    const auto count = static_cast<long long>(digits.size());
    const long long leading = value.exponent + count - 1; // the power of the first digit
    std::string text = value.negative ? "\u2212" : "";
    if (leading >= 12 || leading < -6) {
        text.append(digits, 0, 1);
        if (count > 1)
            text.append(1, '.').append(digits, 1);
        text.append(leading < 0 ? "E-" : "E+");
        const std::string power = std::to_string(std::llabs(leading));
        text.append(power.size() < 2 ? "0" : "").append(power);
    } else if (value.exponent >= 0) {
        text.append(digits).append(static_cast<std::size_t>(value.exponent), '0');
    } else if (leading < 0) {
        text.append("0.").append(static_cast<std::size_t>(-leading - 1), '0').append(digits);
    } else {
        const auto whole = static_cast<std::size_t>(leading + 1);
        text.append(digits, 0, whole).append(1, '.').append(digits, whole);
    }
    return QString::fromStdString(text);
}
