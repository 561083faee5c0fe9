#pragma once

#include "calc/Working.h"

#include <QString>
#include <array>
#include <optional>
#include <span>

// Each computation a working shows, described once: what it asks and by which formula, its
// answer, how its result is named and its formula written with the press's numbers, and what
// its cash-flow diagram draws. The working's words (ComputationWords) and its diagram
// (CashFlowOfWorking) look a computation up here: a computation is added by adding its row.
//
// A pattern is a text with the press's inputs put in by letter: "(P/A, {i}, {n})". The
// letters are those of the formulas: i the rate, n the number of periods, m the deferral, r
// the continuous rate, j the nominal rate, PV and FV the values; a row may let a letter stand
// for another input (the effective rate i, the compounding periods m). A rate in percent is
// written with its "%", and a letter is written
//   {i}      as it is: "8%", "−10%";
//   {(i)}    in brackets where it is negative, as a formula needs them: "(−10%)";
//   {+i}     with its sign as the operator before it, as in "(1 {+i})": "+ 8%", "− 10%";
//   {-r}     with its sign turned: "−0.1" for 0.1;
//   {n+1}    one more, {n-1} one less.

// When the payments of a series fall, counted in periods from 0.
enum class Payments {
    AtEnd,         // at the end of each period: 1 … n
    AtStart,       // at the start of each period: 0 … n − 1
    AfterDeferral, // at the end of each period after m deferred ones: m + 1 … m + n
    Forever,       // at the end of each period without end: written out for 100 periods
};

// Which amounts a cash-flow diagram draws at which times. A factor is drawn as the textbooks
// define it: units in place of the amounts and the factor, sought, where their value is.
enum class CashFlowShape {
    None,              // no diagram: only a computation not described
    UnitGrowsToFactor, // 1 paid at 0 grows to the factor received at n
    FactorGrowsToUnit, // the factor paid at 0 grows to 1 received at n
    UnitsGrowToFactor, // 1 paid at each payment grows to the factor received at the end
    UnitsWorthFactor,  // the factor received at 0 is worth 1 paid at each payment
    CompoundingYear,   // 1 paid at 0 grows in a year of m compounding periods to the label
    SingleSum,         // PV paid at 0 grows to FV received at n
    EqualSeries,       // A paid at each payment, against PV received at 0 or towards FV at n
    UnequalSeries,     // aⱼ at each payment, received where positive; PV paid at 0 or FV at n
};

// The note of a diagram whose number of periods is sought: its axis reads n from its end.
inline constexpr const char kPeriodsSought[] = "n = ?";

struct ComputationDescription {
    // What is asked: its title, its formula, and when its payments fall.
    struct Question {
        const char* title = nullptr;   // "普通年金现值系数"
        const char* formula = nullptr; // "(P/A, i, n) = [1 − (1 + i)^−n] / i"
        Payments payments = Payments::AtEnd;
    };
    // A letter of the patterns that stands for another input than it usually does.
    struct Letter {
        const char* letter = nullptr;
        calc::Role role = calc::Role::Rate;
    };

    calc::Computation computation = calc::Computation::SingleSumRate;
    Question question{};           // by the present value where a series is measured by either
    Question byFutureValue{};      // a series measured by its future value; no title: as above
    const char* answer = "";       // the answer's name: "(P/A, i, n)", "利率 i"
    const char* answerUnit = "";   // "%/期", "期"; none for a factor
    const char* answerSymbol = ""; // the searches' letter: "i"
    // Patterns: the result's name ("(P/A, {i}, {n})"; none: the answer's name) and the
    // formula's right side ("[1 − (1 {+i})^−{(n)}] / {(i)}"; none for the searches, whose
    // equations the exact solutions write).
    const char* resultName = nullptr;
    const char* substituted = "";
    std::array<Letter, 2> letters{};
    // The cash-flow diagram: its shape; the pattern of the label of the factor sought, or of
    // what 1 grows to in a year; and the note of what else is sought ("i = ?", "j = ?", or
    // kPeriodsSought).
    CashFlowShape diagram = CashFlowShape::None;
    const char* diagramLabel = "";
    const char* sought = "";
};

// Every description, one a computation, in the order of calc::Computation.
std::span<const ComputationDescription> ComputationDescriptions();
// The description of a computation; one without a word for anything it has none.
const ComputationDescription& DescriptionOf(calc::Computation computation);
// What a working asks: by the value its series is measured by where the words differ.
const ComputationDescription::Question& QuestionOf(const calc::Working& working);

// How a pattern writes the press's numbers.
enum class NumberStyle {
    Working, // as the working writes them, and "?" for an input it does not hold
    Typed,   // as typed where known; no text at all where an input is not held
};
// The pattern with the working's inputs put in; none (in the typed style) where the working
// lacks one of them. A letter that stands for no input is left as it is, braces and all.
std::optional<QString> FilledIn(const char* pattern, const calc::Working& working,
                                NumberStyle style);
