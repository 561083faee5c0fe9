#pragma once

#include "calc/SearchWorking.h"
#include "calc/SeriesTarget.h"
#include "calc/Working.h"

#include <cstdint>
#include <vector>

namespace calc {

// The title, formula and inputs of a rate search over an equal series, as held; where a
// negative pair was searched as the positive one, the values searched are noted.
void DescribeEqualSeriesRate(Working& working, SeriesTarget target, std::int16_t periods,
                             float amount, float value, bool searchedNegated);
// The steps of that search and its equation in double precision, for the searched values.
SearchSetting EqualSeriesRateSetting(const Scan& scan, SeriesTarget target, std::int16_t periods,
                                     float amount);

void DescribeUnequalSeriesRate(Working& working, SeriesTarget target,
                               const std::vector<float>& amounts, float value);
SearchSetting UnequalSeriesRateSetting(const Scan& scan, SeriesTarget target,
                                       const std::vector<float>& amounts);

} // namespace calc
