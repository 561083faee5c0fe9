#pragma once

#include "calc/ExactSolution.h"
#include "calc/Stop.h"
#include "calc/Working.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace calc {

// Solves a search's equation exactly (ExactEqualSeriesRate, ExactUnequalSeriesRate,
// ExactSeriesPeriods).
ExactSolution SolveExactly(const ExactQuestion& question, const Stop& stop = {});

// Adds to a working with a question its exact solution, where that solution lies from the
// search's steps, and the solutions to its chart. May take long: a window runs it on
// another thread and can call it off through the stop (Stopped is thrown).
void CompleteExactly(Working& working, const Stop& stop = {});

// The one rule for which exact root an answer stands for: the root nearest the interval
// [low, high] (the answer shown, or the steps a search tried where it showed none), the
// lower of two equally near. Nothing without roots.
std::optional<std::size_t> StandsFor(const std::vector<ExactRoot>& roots, double low, double high);

// What is doubtful about the answer a working shows, decided from its numbers.
struct AnswerCheck {
    bool extrapolated = false;       // the reading lies outside the two steps it joined
    bool noRealSolution = false;     // the exact equation has no real solution at all
    std::optional<std::size_t> root; // the exact root the answer stands for
    double difference = 0.0;         // answer shown − that root, in the answer's unit
    bool farFromRoot = false;        // by more than kDoubtfulFraction of it (kDoubtfulFromZero of
                                     // one unit where the root is 0)
    bool stepOrMoreAway = false;     // by one whole step of the search or more
    bool doubtful() const {
        return extrapolated || noRealSolution || farFromRoot || stepOrMoreAway;
    }
};

inline constexpr double kDoubtfulFraction = 0.01;
inline constexpr double kDoubtfulFromZero = 0.01;

// Judges the answer shown (the working's result held in single precision). Before the exact
// solution has arrived only the extrapolation is judged.
AnswerCheck CheckAnswer(const Working& working);

} // namespace calc
