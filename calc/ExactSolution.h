#pragma once

#include "calc/Decimal.h"
#include "calc/SeriesTarget.h"

#include <optional>
#include <vector>

namespace calc {

// The equation a search answers, with its numbers exactly as typed: what its exact solution
// solves.
struct ExactQuestion {
    enum class Kind {
        EqualSeriesRate,   // Σ A (1 + i)^−j = PV or Σ A (1 + i)^j = FV over j = 1 … n
        UnequalSeriesRate, // Σ a_j (1 + i)^−j = PV or Σ a_j (1 + i)^(n − j + 1) = FV
        SeriesPeriods,     // A [(1 + i)^n − 1] / i = FV or A [1 − (1 + i)^−n] / i = PV
    };
    Kind kind = Kind::EqualSeriesRate;
    SeriesTarget target = SeriesTarget::PresentValue;
    int periods = 0;              // the equal series' n
    std::vector<Decimal> amounts; // A, or a_1 … a_n
    Decimal value;                // PV or FV
    Decimal ratePercent;          // the periods' rate, in percent per period
};

// One real solution, as proven: the signs of the equation at both ends of an interval
// around the printed value differ, or the printed value makes both sides equal.
struct ExactRoot {
    // The solution itself where it is a decimal of at most twelve significant digits;
    // otherwise its twelve-digit rounding, every digit right to within one unit of the last.
    // In percent per period for a rate, in periods for a number of periods.
    Decimal value;
    bool exact = false;
    double approximate = 0.0; // the same in double precision, for the chart and differences
    int multiplicity = 1;     // 2 or more: the curve touches (or flattens through) the target
    // The equation's left side with value put in, to seven digits; nothing where value lies
    // at or beyond a pole (a printed rate of −100 %).
    std::optional<Decimal> leftSide;
};

// Why an equation has no real solution.
enum class NoSolution {
    None,
    EmptySum,         // n ≤ 0: the sum of n payments is empty, 0 at every rate
    ZeroAmount,       // A = 0: the left side is 0 whatever the unknown
    SignsDiffer,      // the sum has A's sign at every rate; the target has the other or is 0
    ZeroTarget,       // unequal amounts against 0: the equation holds at v = 0, no rate
    NoPositiveAmount, // no amount above 0 against a positive target
    NeverMeets,       // no root counted: the series stays on one side of the target
    NotPositive,      // periods: 1 + FV·i/A or 1 − PV·i/A is not above 0, no power of 1 + i is
    NoWholePower,     // periods, 1 + i ≤ 0: no whole n makes (1 + i)^(±n) the argument
};

// The whole numbers n that solve the periods' equation where 1 + i ≤ 0, when there are
// infinitely many: (−1)^n = 1, (−1)^n = −1, 0^n = 0.
enum class WholeFamily { None, Even, Odd, FromOne, UpToMinusOne };

// A typed number the exact arithmetic took only in part: its first 60 digits, or 0 for a
// magnitude below 10^−400.
struct ShortenedInput {
    enum class Role { Amount, Value, Rate };
    Role role = Role::Amount;
    int index = 0; // which amount, from 0
};

// Every real solution of a search's equation for the inputs as typed, with what proves it.
struct ExactSolution {
    ExactQuestion question;
    std::vector<ExactRoot> roots; // increasing
    NoSolution none = NoSolution::None;
    // The series is monotone in the unknown, so its one root is all there is (equal series,
    // periods with 1 + i > 0); otherwise the roots were counted by Sturm's theorem.
    bool monotone = false;
    // NeverMeets: the series' value at i = 0, the sum of the amounts (exactly where it has at
    // most twelve digits, else rounded to twelve), and the side of the target where it lies:
    // −1 below, +1 above. With no root the series stays on that side at every rate.
    Decimal atZeroRate;
    bool atZeroExact = true;
    int side = 0;
    // Periods: 1 + i, and the argument, what (1 + i)^n (from FV) or (1 + i)^−n (from PV) must
    // equal. With 1 + i ≤ 0 only whole n give real powers.
    Decimal base;
    Decimal argument;
    bool wholeOnly = false;
    WholeFamily family = WholeFamily::None;
    // NoWholePower: log|argument| / log|1 + i|, and whether it is whole (the sign then fails).
    double wholeCandidate = 0.0;
    std::vector<ShortenedInput> shortened;
};

} // namespace calc
