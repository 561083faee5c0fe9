#pragma once

#include <variant>

namespace calc {

// Why a computation has no value to show.
enum class Reason {
    InputOutOfRange,  // an input beyond single precision, or a formula with no real value for it
    ResultOutOfRange, // a result (or a sum inside a search) that single precision cannot hold
    NoResultInRange,  // a stepwise search that meets no step, or whose last two sums are equal
};

// The single-precision result of a computation, or the reason there is none.
class Outcome {
  public:
    Outcome(float value) : state_(value) {}
    Outcome(Reason reason) : state_(reason) {}

    bool ok() const { return std::holds_alternative<float>(state_); }
    float value() const { return std::get<float>(state_); }
    Reason reason() const { return std::get<Reason>(state_); }

    bool operator==(const Outcome&) const = default;

  private:
    std::variant<float, Reason> state_;
};

// Rounds a double-precision result to single precision, or says why it cannot be shown:
// NaN means the formula had no real value; infinities and magnitudes below the smallest
// normal single (including a non-zero value that vanishes in the rounding) do not fit.
Outcome SingleResult(double x);

} // namespace calc
