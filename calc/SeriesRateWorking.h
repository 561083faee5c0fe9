#pragma once

#include "calc/SearchWorking.h"
#include "calc/SeriesTarget.h"
#include "calc/Working.h"

#include <cstdint>
#include <vector>

namespace calc {

// The steps of a rate search over an equal series and its equation in double precision, for
// the searched values.
SearchSetting EqualSeriesRateSetting(const Scan& scan, SeriesTarget target, std::int16_t periods,
                                     float amount);

SearchSetting UnequalSeriesRateSetting(const Scan& scan, SeriesTarget target,
                                       const std::vector<float>& amounts);

} // namespace calc
