#pragma once

#include <string>

namespace calc {

// Numbers in a working as a person writes them: the minus sign of print "−", no exponent
// from 10⁻⁶ up to 10¹⁵ (1000000, not 1e+06), beyond that "1.5 × 10⁻⁷", and no digits
// that carry no meaning.

// A value single precision holds, to the fewest digits that read back as it: 0.1f is
// "0.1", not "0.100000001".
std::string WrittenHeld(float value);
// A double that is a single-precision value, as above; any other double to ten digits.
std::string WrittenHeld(double value);

// A value computed on the way, rounded to `significant` digits, trailing zeros dropped:
// 1 + 0.1f is "1.1" at seven digits.
std::string WrittenComputed(double value, int significant = 10);

// ±digits with the first digit at the power of ten firstPower, laid out by the rules
// above; the digits are kept as given, trailing zeros too.
std::string WrittenDigits(bool negative, const std::string& digits, long long firstPower);

// One plus a written rate, as a person writes it: "(1 + 5 %)", and "(1 − 99.9 %)" for a
// rate below zero, not "(1 + −99.9 %)".
std::string OnePlus(const std::string& rate);

// An exponent in superscript digits: "⁻¹⁴"; an index in subscript digits: "₁₂".
std::string Superscript(const std::string& exponent);
std::string Subscript(const std::string& index);

} // namespace calc
