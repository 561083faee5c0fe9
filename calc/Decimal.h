#pragma once

#include <string>

namespace calc {

// A number exactly as it was typed: ±digits × 10^exponent. The exact solutions of the
// workings solve the question as the user asked it, not as single precision holds it, so
// they start from these digits.
struct Decimal {
    bool negative = false;
    std::string digits = "0"; // significant digits, no leading zeros; "0" for zero
    long long exponent = 0;   // the power of ten of the last digit

    // ±digits × 10^exponent with leading and trailing zeros taken off the digits.
    static Decimal Make(bool negative, std::string digits, long long exponent);
    // The decimal of a number as a program stores it, every digit of its binary value:
    // 0.1f is 0.100000001490116119384765625.
    static Decimal Of(double value);
    // A number in C's scientific form, "-6.85998148446e-01", with every digit it shows,
    // trailing zeros too: they count as digits.
    static Decimal FromScientific(const std::string& text);

    bool isZero() const { return digits == "0"; }
};

// A value as the computation holds it and as the user typed it. Made from a plain number,
// the number itself is what was typed.
template <class Number> struct Typed {
    Number value{};
    Decimal typed;

    Typed(Number held) : value(held), typed(Decimal::Of(static_cast<double>(held))) {}
    Typed(Number held, Decimal asTyped) : value(held), typed(std::move(asTyped)) {}
};

} // namespace calc
