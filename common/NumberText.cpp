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
