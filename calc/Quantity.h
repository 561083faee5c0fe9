#pragma once

#include "calc/Decimal.h"

#include <optional>

namespace calc {

// A number of a working, by what it is: an input, a value on the way, or an axis of its
// chart. The working's words give each its name and unit.
enum class Role {
    // Inputs.
    Rate,            // r, in percent per period
    ContinuousRate,  // r as typed, not divided by 100
    Periods,         // n
    DeferredPeriods, // m
    NominalRate,     // j, in percent
    EffectiveRate,   // i, in percent a year
    PeriodsPerYear,  // m
    PresentValue,    // PV
    FutureValue,     // FV
    Amount,          // A, each period's amount
    AmountAt,        // a_j, the amount of period `index`
    // Values on the way.
    RateFraction,       // i = r / 100
    OnePlusRate,        // 1 + i
    PowerOfOnePlusRate, // (1 + i)^exponent
    SimpleGrowth,       // 1 + i × n
    RateTimesPeriods,   // r × n, −r × n for the present value
    PeriodicBase,       // 1 + j / m
    AnnualGrowth,       // (1 + j / m)^m
    PeriodicGrowth,     // (1 + i)^(1/m)
    ValueQuotient,      // FV / PV
    OneOverPeriods,     // 1 / n
    QuotientRoot,       // (FV / PV)^(1/n)
    GrowthOfRate,       // 1 + i = 1 + r / 100
    LnPresentValue,     // ln PV
    LnGrowth,           // ln(1 + i)
    LnFutureValue,      // ln FV
    TargetQuotient,     // T = value / A
    SingleRateFraction, // a = r / 100, in single precision
    SearchedAmount,     // A, searched with its sign turned
    SearchedValue,      // PV or FV, searched with its sign turned
    // Axes of a chart.
    SearchRate,     // the rate a search steps through, i in percent per period
    SearchPeriods,  // the periods a search steps through
    ValuePerAmount, // a periods search's sums: FV / A or PV / A
    Answer,         // the computation's answer
    Money,          // an amount of money over time
};

struct Quantity {
    Quantity(Role role_ = Role::Rate, double value_ = 0.0, int index_ = 0, double exponent_ = 0.0,
             std::optional<Decimal> typed_ = std::nullopt)
        : role(role_), value(value_), index(index_), exponent(exponent_),
          typed(std::move(typed_)) {}

    Role role = Role::Rate;
    double value = 0.0;
    int index = 0;                // AmountAt: which period, from 1
    double exponent = 0.0;        // PowerOfOnePlusRate: the power
    std::optional<Decimal> typed; // the number as the user typed it, where it is known
};

} // namespace calc
