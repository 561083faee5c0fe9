// Any text a user can paste into a field: reading it never fails, and whatever value is
// held comes back as a result text that reads whole, as the same value to 7 digits.
#include "common/FieldValue.h"
#include "common/NumberText.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

void checkText(const QString& text) {
    const double value = ParseNumber(text);
    require(!std::isnan(value));

    // A percent field only ever reads more of a text as meant than another field.
    require(!ReadInPart(text, true) || ReadInPart(text, false));

    if (const auto count = RoundToInteger(value))
        require(std::fabs(value - *count) <= 0.5);

    const auto held = HeldValue(value);
    if (!held)
        return;
    require(std::isfinite(*held));
    const QString shown = NumberText(*held);
    static const QRegularExpression shape(
        QStringLiteral("^[ -](0|[1-9][0-9]{0,6}(\\.[0-9]*[1-9])?|\\.[0-9]*[1-9]|"
                       "[1-9](\\.[0-9]*[1-9])?E[+-][0-9]{2,})$"));
    require(shape.match(shown).hasMatch());
    require(!ReadInPart(shown, false)); // a result text, typed back, reads whole
    const double back = ParseNumber(shown);
    require(std::fabs(back - *held) <= 5.0000001e-7 * std::fabs(static_cast<double>(*held)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkText(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // The same bytes as UTF-16, which reaches the full-width forms directly.
    std::vector<char16_t> units(size / 2);
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    checkText(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
    return 0;
}
