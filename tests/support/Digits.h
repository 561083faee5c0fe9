#pragma once

#include "calc/Outcome.h"

#include <cstdio>
#include <string>

// The texts digit tables compare: a result to the seven significant digits the window
// shows ("0.5", "-7.272541"), or the reason there is none.
inline constexpr const char* kInputOutOfRange = "input out of range";
inline constexpr const char* kResultOutOfRange = "result out of range";
inline constexpr const char* kNoResultInRange = "no result in range";

inline std::string Digits(const calc::Outcome& outcome) {
    if (!outcome.ok()) {
        switch (outcome.reason()) {
        case calc::Reason::InputOutOfRange:
            return kInputOutOfRange;
        case calc::Reason::ResultOutOfRange:
            return kResultOutOfRange;
        case calc::Reason::NoResultInRange:
            return kNoResultInRange;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(outcome.value()));
    return text;
}

// The number a printed solution stands for: "−99.8999098376", "1.23456789012E+09".
inline double PrintedNumber(const std::string& text) {
    const std::string minus = "−";
    const bool negative = text.rfind(minus, 0) == 0;
    const double magnitude = std::stod(negative ? text.substr(minus.size()) : text);
    return negative ? -magnitude : magnitude;
}
