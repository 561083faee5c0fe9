/*
 * Checks NumberText, which writes a float with up to seven significant digits behind a sign
 * position: a blank for non-negative values, a minus otherwise, with no zero before the point.
 */
#include "common/NumberText.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(NumberText, WritesSevenSignificantDigitsBehindTheSignPosition) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {5.0f, " 5"},
        {100.0f, " 100"},
        {2.5f, " 2.5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f / 3.0f, " .3333333"},
        {-7.272541f, "-7.272541"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {2.5937426f, " 2.593743"},
        {0.3855433f, " .3855433"},
        {7.07522f, " 7.07522"},
        {12.6825f, " 12.6825"},
        {171.4567f, " 171.4567"},
        // Fixed form runs from 1E-5 up to, not including, 1E+7 after rounding.
        {9999999.0f, " 9999999"},
        {1234567.0f, " 1234567"},
        {9999999.5f, " 1E+07"},
        {123456789.0f, " 1.234568E+08"},
        {1e10f, " 1E+10"},
        {0.00001f, " .00001"},
        {0.000012345678f, " .00001234568"},
        {-0.0000025f, "-2.5E-06"},
        {0.0000099999999f, " .00001"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {-std::numeric_limits<float>::min(), "-1.175494E-38"},
        {1e-30f, " 1E-30"},
        {1e-45f, " 1.401298E-45"},
        {-1.5e20f, "-1.5E+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value).toStdString(), c.text) << c.value;
}

} // namespace
