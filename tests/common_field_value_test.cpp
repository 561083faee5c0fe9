/*
 * Checks how typed field text becomes a number and how that number is fitted to what a field
 * holds. ParseNumber reads the longest numeric prefix, and ReadInPart tells whether anything after
 * that prefix was left unread. RoundToInteger and HeldValue then narrow the double to a 16-bit
 * count or a single-precision value, refusing what falls outside.
 */
#include "common/FieldValue.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One text and the double that ParseNumber must return for it, compared exactly.
struct ParseCase {
    const char* text;
    double value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLongestNumericPrefix) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Underflow below the smallest subnormal reads 0, while 4.9e-324 survives as the smallest
// subnormal double; an exponent written with many digits still gives infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(
        // Blanks anywhere are skipped; the rest of the text after the number is ignored.
        ParseCase{" 1 000 ", 1000}, ParseCase{"1\t2\n3", 123}, ParseCase{"12abc", 12},
        ParseCase{"1,5", 1}, ParseCase{"10%", 10}, ParseCase{"1.2.3", 1.2}, ParseCase{"-.5", -0.5},
        ParseCase{"+2.5", 2.5}, ParseCase{"5.", 5}, ParseCase{".5", 0.5}, ParseCase{"1e3", 1000},
        ParseCase{"1E-2", 0.01}, ParseCase{"2e+2", 200}, ParseCase{"- 3", -3},
        ParseCase{"0.1", 0.1},
        // An exponent without digits is not part of the number.
        ParseCase{"1e", 1}, ParseCase{"1e+", 1}, ParseCase{"3E-x", 3},
        // No number at all reads 0.
        ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"-", 0}, ParseCase{".", 0},
        ParseCase{"e5", 0}, ParseCase{"$5", 0}, ParseCase{"--5", 0},
        // Full-width forms from a Chinese input method read like ASCII.
        ParseCase{"１２", 12}, ParseCase{"－３．５", -3.5}, ParseCase{"１Ｅ２", 100},
        ParseCase{"１ｅ－１", 0.1}, ParseCase{"＋７", 7}, ParseCase{"1\u30002", 12},
        // The ideographic full stop and the full-width point are decimal points; a comma,
        // full-width or not, still ends the number.
        ParseCase{"10。5", 10.5}, ParseCase{"１０。２５", 10.25}, ParseCase{"。5", 0.5},
        ParseCase{"10．5", 10.5}, ParseCase{"1。2。3", 1.2}, ParseCase{"1，5", 1},
        ParseCase{"1。5，7", 1.5}, ParseCase{"5。", 5}, ParseCase{"。", 0},
        // Radix prefixes are not read: "0x10" is 0 followed by text.
        ParseCase{"0x10", 0}, ParseCase{"&H10", 0},
        // Beyond the double range: infinities of the sign; below it, zero.
        ParseCase{"1e999", std::numeric_limits<double>::infinity()},
        ParseCase{"-1e400", -std::numeric_limits<double>::infinity()},
        ParseCase{"0.0000000001e315", 1e305}, ParseCase{"1e-999", 0},
        ParseCase{"1e99999999999999999999999", std::numeric_limits<double>::infinity()},
        ParseCase{"4.9e-324", 4.9e-324}));

// 100000 sevens overflow to infinity, the same digits after a point round to the nearest double,
// and 100000 leading blanks are skipped before the 4.
TEST(ParseNumber, ReadsAVeryLongTextQuickly) {
    const QString digits(100000, QLatin1Char('7'));
    EXPECT_EQ(ParseNumber(digits), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseNumber(QStringLiteral("0.") + digits), 0.7777777777777778);
    EXPECT_EQ(ParseNumber(QString(100000, QLatin1Char(' ')) + QStringLiteral("4")), 4);
}

// A minus sign before zero digits still reads as a value equal to zero.
TEST(ParseNumber, NegativeZeroStaysZero) {
    EXPECT_EQ(ParseNumber(u"-0"), 0.0);
    EXPECT_EQ(ParseNumber(u"-0.000"), 0.0);
}

// A text counts as read in part when characters remain after the number. Empty or blank text
// counts as whole, and one trailing percent sign, ASCII or full-width and perhaps after blanks, is
// accepted only in a percent field.
TEST(ReadInPart, TellsATextReadWholeFromOneWhoseRestWasIgnored) {
    const struct {
        const char* name;
        const char* text;
        bool percentField;
        bool inPart;
    } cases[] = {
        {"plain number", "80000", false, false},
        {"blanks anywhere", " 80 000 ", false, false},
        {"exponent", "1.5E-3", false, false},
        {"point at the end", "5.", false, false},
        {"full-width digits and point", "１０。５", false, false},
        {"empty", "", false, false},
        {"blanks only", "   ", false, false},
        {"digit groups with commas", "80,000", false, true},
        {"decimal comma", "1,5", false, true},
        {"second point", "1.2.3", false, true},
        {"letters after", "12abc", false, true},
        {"exponent without digits", "1e", false, true},
        {"no number at all", "abc", false, true},
        {"lone sign", "-", false, true},
        {"currency sign first", "$5", false, true},
        {"percent in a percent field", "10%", true, false},
        {"percent after a blank", "10 %", true, false},
        {"full-width percent", "10％", true, false},
        {"percent in an amount field", "10%", false, true},
        {"two percent signs", "10%%", true, true},
        {"percent and more", "10%/期", true, true},
        {"percent without a number", "%", true, true},
        {"comma before the percent", "1,5%", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInPart(QString::fromUtf8(c.text), c.percentField), c.inPart) << c.name;
}

// Counts are 16-bit and values round half to even first, so 32767.5 goes to 32768 and is refused,
// while -32768.5 goes to -32768 and is kept; -32768.6 rounds to -32769 and is refused.
TEST(RoundToInteger, RoundsHalvesToEvenWithinSixteenBits) {
    const struct {
        double value;
        int count;
    } cases[] = {{2.5, 2},         {3.5, 4},         {-2.5, -2},        {0.4, 0},
                 {0.5, 0},         {1.5, 2},         {-0.6, -1},        {32767, 32767},
                 {32767.4, 32767}, {-32768, -32768}, {-32768.5, -32768}};
    for (const auto& c : cases) {
        const auto count = RoundToInteger(c.value);
        ASSERT_TRUE(count.has_value()) << c.value;
        EXPECT_EQ(*count, c.count) << c.value;
    }
    for (double outside :
         {32767.5, 32768.0, -32769.0, -32768.6, 1e300, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(RoundToInteger(outside).has_value()) << outside;
}

// Values are rounded to the nearest float: 3.4028234e38 lands on the float maximum and 1e-45 on
// the smallest subnormal, but 3.5e38, -1e39 and infinity exceed the float range and give no value.
TEST(HeldValue, RoundsToSingleOrRefusesWhatItCannotHold) {
    EXPECT_EQ(HeldValue(0.1), 0.1f);
    EXPECT_EQ(HeldValue(3.4028234e38), std::numeric_limits<float>::max());
    EXPECT_EQ(HeldValue(1e-45), std::numeric_limits<float>::denorm_min());
    EXPECT_FALSE(HeldValue(3.5e38).has_value());
    EXPECT_FALSE(HeldValue(-1e39).has_value());
    EXPECT_FALSE(HeldValue(std::numeric_limits<double>::infinity()).has_value());
}

} // namespace
