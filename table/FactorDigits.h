#pragma once

#include "calc/TextbookFactors.h"

#include <memory>
#include <string>
#include <vector>

// The digits a factor table writes: the true factor correctly rounded, so that no digit is
// shown that the arithmetic does not know. A double holds about sixteen significant digits,
// too few for a factor of 10^14 written to ten decimals; these are computed in 50 digits,
// and where even that leaves a digit in doubt (a value within 10^−35 of half a unit of the
// last place), again exactly or in 100 digits.

// From here on a factor is written in exponent form.
inline constexpr double kLargestWrittenOut = 1e15;

// The factor of kind at a rate in hundredths of a percent (500 for 5 %) and a whole number
// of periods, rounded half up to decimals places: "7.7217". From kLargestWrittenOut on in
// exponent form, the first significant digit and decimals more: "8.7771e+113". A rate at
// or below −100 % has no factor: "—".
std::string FactorDigits(calc::FactorKind kind, int rate, int periods, int decimals);

// The factors of a table row after row, periodStep periods more each row: each column's
// power of 1 + i comes from the row before by one multiplication, so a whole table costs a
// small part of computing every cell by itself, with the same digits. The exports write a
// table this way.
class FactorRowDigits {
  public:
    FactorRowDigits(calc::FactorKind kind, const std::vector<int>& rates, int firstPeriods,
                    int periodStep, int decimals);
    ~FactorRowDigits();
    FactorRowDigits(const FactorRowDigits&) = delete;
    FactorRowDigits& operator=(const FactorRowDigits&) = delete;

    // The digits of the next row, one a rate: the first call gives firstPeriods' row.
    const std::vector<std::string>& next();

  private:
    struct Column;

    calc::FactorKind kind_;
    int periods_;
    int periodStep_;
    int decimals_;
    std::vector<Column> columns_;
    std::vector<std::string> row_;
};
