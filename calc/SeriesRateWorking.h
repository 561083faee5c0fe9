#pragma once

#include "calc/SearchWorking.h"
#include "calc/Working.h"

#include <cstdint>
#include <vector>

namespace calc {

enum class SeriesTarget { PresentValue, FutureValue };

// The title, formula and inputs of a rate search over an equal series, as held; where a
// negative pair was searched as the positive one, the values searched are noted.
void DescribeEqualSeriesRate(Working& working, SeriesTarget target, std::int16_t periods,
                             float amount, float value, bool searchedNegated);
// The steps and the double-precision equation of that search, for the searched values.
SearchSetting EqualSeriesRateSetting(SeriesTarget target, std::int16_t periods, float amount,
                                     float value);

void DescribeUnequalSeriesRate(Working& working, SeriesTarget target,
                               const std::vector<float>& amounts, float value);
SearchSetting UnequalSeriesRateSetting(SeriesTarget target, const std::vector<float>& amounts,
                                       float value);

} // namespace calc
