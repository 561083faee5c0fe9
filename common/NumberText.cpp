/*
 * Formats numbers for the windows. NumberText writes a float in a seven-digit form with a sign
 * column and an E exponent. SolutionText and TypedText write a calc::Decimal with E exponents at
 * different thresholds. The Written… functions lay numbers out like a working, with superscript
 * powers of ten, through Magnitude, Digits and Decimal::FromScientific. The remaining functions
 * are small helpers for percents, table cells, times, step counts and sub- and superscripts, and
 * none keeps state.
 */
#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

const char* const kMinus = "\u2212";

// Can empty an all-zero string. Both callers pass text with a nonzero first digit or a point, so
// trimming stops there.
void dropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

} // namespace

// The sign column is '-' or a blank so that columns line up. Zero, the negative zero included, is
// " 0".
QString NumberText(float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    const char* sign = value < 0.0f ? "-" : " ";
    if (magnitude == 0.0)
        return QStringLiteral(" 0");

    // Seven significant digits, correctly rounded: "d.dddddde±x".
    char buffer[32];
    // Widening to double is exact, so the rounding happens once, in to_chars.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 6)
            .ptr;
    const std::string scientific(buffer, end);
    const auto e = scientific.find('e');
    // Joins the first digit with those after the point: "1.234500e+03" gives "1234500", then
    // "12345".
    std::string digits = scientific.substr(0, 1);
    digits.append(scientific, 2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    dropTrailingZeros(digits);

    std::string text = sign;
    // Exponents −5..6 are written without an exponent and with no zero before the point: 1234.5
    // gives " 1234.5", 0.00012 gives " .00012".
    if (exponent >= -5 && exponent <= 6) {
        if (exponent < 0) {
            text.append(1, '.').append(static_cast<std::size_t>(-exponent - 1), '0');
            text.append(digits);
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent + 1);
            // An integer with fewer digits than places is padded: 1200000 keeps "12" and gets five
            // zeros.
            if (digits.size() < integerDigits)
                digits.append(integerDigits - digits.size(), '0');
            text.append(digits, 0, integerDigits);
            if (digits.size() > integerDigits)
                text.append(1, '.').append(digits, integerDigits);
        }
    } else {
        // Beyond that, the exponent has a sign and at least two digits: 1e20f gives " 1E+20".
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
    // For digits "125" and exponent −2, that is 1.25, leading is 0.
    const long long leading = value.exponent + count - 1; // the power of the first digit
    std::string text = value.negative ? kMinus : "";
    // The E form starts at 10¹² and below 10⁻⁶: "125" with exponent 10 has leading 12 and gives
    // "1.25E+12".
    if (leading >= 12 || leading < -6) {
        text.append(digits, 0, 1);
        if (count > 1)
            text.append(1, '.').append(digits, 1);
        text.append(leading < 0 ? "E-" : "E+");
        const std::string power = std::to_string(std::llabs(leading));
        text.append(power.size() < 2 ? "0" : "").append(power);
    } else if (value.exponent >= 0) {
        // Whole numbers get their zeros written out: "12" with exponent 3 gives "12000".
        text.append(digits).append(static_cast<std::size_t>(value.exponent), '0');
    } else if (leading < 0) {
        // "5" with exponent −3 has leading −3 and gives "0.005".
        text.append("0.").append(static_cast<std::size_t>(-leading - 1), '0').append(digits);
    } else {
        const auto whole = static_cast<std::size_t>(leading + 1);
        // Otherwise the point falls inside the digits: "125" with exponent −2 gives "1.25".
        text.append(digits, 0, whole).append(1, '.').append(digits, whole);
    }
    return QString::fromStdString(text);
}

namespace {

std::string Superscripted(const std::string& exponent) {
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

// The digits without their sign, laid out around the point or with a power of ten.
std::string Magnitude(const std::string& digits, long long firstPower) {
    const auto count = static_cast<long long>(digits.size());
    std::string written;
    if (firstPower >= 15 || firstPower < -6) {
        written.append(digits, 0, 1);
        if (count > 1)
            written.append(1, '.').append(digits, 1);
        return written.append(" × 10").append(Superscripted(std::to_string(firstPower)));
    }
    if (firstPower < 0)
        return written.append("0.")
            .append(static_cast<std::size_t>(-firstPower - 1), '0')
            .append(digits);
    const auto beforePoint = static_cast<std::size_t>(firstPower + 1);
    if (digits.size() <= beforePoint)
        return written.append(digits).append(beforePoint - digits.size(), '0');
    return written.append(digits, 0, beforePoint).append(1, '.').append(digits, beforePoint);
}

// No nonzero digit, the empty string included, gives an unsigned "0".
std::string Digits(bool negative, const std::string& digits, long long firstPower) {
    if (digits.find_first_not_of('0') == std::string::npos)
        return std::string(1, '0');
    std::string written = Magnitude(digits, firstPower);
    if (negative)
        written.insert(0, kMinus);
    return written;
}

// A number in C's "%e" form ("-1.2345e-07") as the working writes it, every digit shown.
QString WrittenScientific(const std::string& text) {
    return WrittenDecimal(calc::Decimal::FromScientific(text));
}

QString NotFinite(double value) {
    return std::isnan(value) ? QStringLiteral("无值")
                             : (value < 0 ? QStringLiteral("−∞") : QStringLiteral("∞"));
}

} // namespace

QString WrittenDigits(bool negative, const std::string& digits, long long firstPower) {
    return QString::fromStdString(Digits(negative, digits, firstPower));
}

// The first digit's power is the exponent plus the count less one: "15" with exponent −8 gives −7,
// so "1.5 × 10⁻⁷".
QString WrittenDecimal(const calc::Decimal& d) {
    return WrittenDigits(d.negative, d.digits,
                         d.exponent + static_cast<long long>(d.digits.size()) - 1);
}

QString WrittenHeld(float value) {
    if (!std::isfinite(value))
        return NotFinite(value);
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return WrittenScientific(std::string(text, end.ptr));
}

// NaN and the infinities fail the range test and reach WrittenComputed, which writes their fixed
// texts.
QString WrittenHeld(double value) {
    const bool fitsSingle =
        std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
    if (fitsSingle && static_cast<double>(static_cast<float>(value)) == value)
        return WrittenHeld(static_cast<float>(value));
    return WrittenComputed(value, 10);
}

QString WrittenComputed(double value, int significant) {
    if (!std::isfinite(value))
        return NotFinite(value);
    char text[64];
    // A precision of significant − 1 gives significant digits: 1.1000000238 at 7 gives
    // "1.100000e+00", trimmed to "1.1e+00".
    std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
    std::string scientific = text;
    // Trailing zeros of the mantissa carry no meaning here.
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    if (mantissa.find('.') != std::string::npos) {
        dropTrailingZeros(mantissa);
        // "3.000" loses its zeros and then its point, leaving "3".
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return WrittenScientific(mantissa + scientific.substr(e));
}

QString OnePlus(const QString& rate) {
    const QString minus = QString::fromUtf8(kMinus);
    // Only the print minus is taken as a sign; an ASCII hyphen stays behind "1 + ".
    if (rate.startsWith(minus))
        return QStringLiteral("(1 − ") + rate.mid(minus.size()) + QLatin1Char(')');
    return QStringLiteral("(1 + ") + rate + QLatin1Char(')');
}

QString Superscript(const QString& exponent) {
    return QString::fromStdString(Superscripted(exponent.toStdString()));
}

// −3 gives "⁻³".
QString PowerOfTenText(int exponent) {
    return Superscript(QString::number(exponent));
}

QString WholeText(long long value) {
    // Negatives get the print minus before their magnitude, not the hyphen QString::number would
    // write.
    return value < 0 ? QStringLiteral("−") + QString::number(-value) : QString::number(value);
}

QString TimeText(double time, int significant) {
    return QString::number(time, 'g', significant);
}

// Only digits are mapped, so a negative index loses its sign: −12 gives "₁₂".
QString Subscript(int index) {
    static const char* const kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string written;
    for (char c : std::to_string(index))
        if (c >= '0' && c <= '9')
            written += kDigits[c - '0'];
    return QString::fromStdString(written);
}

QString TypedText(const calc::Decimal& d) {
    // A zero is written without a sign.
    const std::string sign = d.negative && !d.isZero() ? kMinus : "";
    const std::string& digits = d.digits;
    const auto count = static_cast<long long>(digits.size());
    // "125" with exponent −2 has one digit before the point.
    const long long beforePoint = count + d.exponent; // digits before the point
    std::string text;
    // The E form starts when the first digit's power reaches 15 or falls below −6: "125" with
    // exponent 20 gives "1.25E+22".
    if (beforePoint > 15 || beforePoint < -5) {
        std::string mantissa = digits.substr(0, 1);
        if (count > 1)
            mantissa.append(1, '.').append(digits, 1);
        const long long power = beforePoint - 1;
        text = sign + mantissa + "E" + (power < 0 ? "-" : "+") +
               (std::llabs(power) < 10 ? "0" : "") + std::to_string(std::llabs(power));
    } else if (d.exponent >= 0) {
        text = sign + digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    } else if (beforePoint <= 0) {
        // A point at or before the digits: "5" with exponent −3 has beforePoint −2 and gives
        // "0.005".
        text = sign + "0." + std::string(static_cast<std::size_t>(-beforePoint), '0') + digits;
    } else {
        text = sign + digits.substr(0, static_cast<std::size_t>(beforePoint)) + "." +
               digits.substr(static_cast<std::size_t>(beforePoint));
    }
    return QString::fromStdString(text);
}

// The digits count units of 10^−decimals, and short ones get leading zeros so a digit stands
// before the point: "5" at 2 gives "0.05", "12345" at 2 gives "123.45".
std::string TableFixedText(std::string digits, int decimals) {
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

// "15" with exponent 3 gives "1.5e+03"; an exponent of one digit is padded to two.
std::string TableExponentText(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1)
        text += '.' + digits.substr(1);
    std::string power = std::to_string(exponent);
    if (power.size() < 2)
        power.insert(0, 1, '0');
    return text + "e+" + power;
}

// Hundredths of a percent, with one or two decimals shown as needed: 1250 gives "12.5%", 1205
// gives "12.05%", and −300 gives "-3%" with an ASCII hyphen.
QString PercentText(int hundredths) {
    const int whole = std::abs(hundredths) / 100;
    const int fraction = std::abs(hundredths) % 100;
    QString text = hundredths < 0 ? QStringLiteral("-") : QString();
    text += QString::number(whole);
    if (fraction % 10 != 0)
        text += QStringLiteral(".%1").arg(fraction, 2, 10, QLatin1Char('0'));
    else if (fraction != 0)
        text += QStringLiteral(".%1").arg(fraction / 10);
    return text + QLatin1Char('%');
}

QString PercentDifferenceText(double percent) {
    // From 1000 on, the fixed form without decimals avoids exponents: 1234.6 gives "1235", not
    // "1.23e+03".
    return QString::number(percent, percent < 1000 ? 'g' : 'f', percent < 1000 ? 3 : 0);
}

QString ThreeDigitsText(double value) {
    return QString::number(value, 'g', 3);
}

// A fixed text under 0.001; from 10¹² the superscript power form at three digits. Under 100 three
// significant digits (42.345 gives "42.3"), and above that a whole number (1234.7 gives "1235").
QString StepsText(double steps) {
    if (steps < 0.001)
        return QStringLiteral("不到 0.001");
    if (steps >= 1e12)
        return WrittenComputed(steps, 3);
    char text[48];
    std::snprintf(text, sizeof text, steps < 100 ? "%.3g" : "%.0f", steps);
    return QString::fromLatin1(text);
}
