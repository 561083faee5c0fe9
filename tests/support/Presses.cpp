/*
 * Builds the catalogue of button presses that the window tests replay. Each group function lists
 * rows for one page, mixing presses that end in a result text with presses that end in a message
 * reason. EveryPress joins the groups once into a static vector, and PressesWithAResult and
 * PressNamed read from that vector. MakePress turns one row into user actions on a WindowDriver,
 * in this order: the tab of the button's page, the option, the field texts, the period list item,
 * and last the press with its prompt answers.
 */
#include "tests/support/Presses.h"

#include "names/CoefficientPageNames.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"

#include <gtest/gtest.h>

namespace {

using calc::Reason;

// Builds a row that expects a result: the text is read as UTF-8, the reason stays empty, and
// listItem and answers keep their defaults of -1 and no answers.
PressRow Result(const char* name, const char* option, Texts texts, const char* button,
                const char* resultField, const char* result) {
    return {name, option, std::move(texts), button, resultField, QString::fromUtf8(result), {}};
}

// Builds a row that expects a message: the result text stays null and the reason is set, which is
// what PressesWithAResult sorts on.
PressRow Message(const char* name, const char* option, Texts texts, const char* button,
                 const char* resultField, Reason reason) {
    return {name, option, std::move(texts), button, resultField, QString(), reason};
}

// Takes the row by value and returns it with a period list item and prompt answers; every row
// built with it gives one answer more than its item index, as item 2 with three amounts.
PressRow WithPrompts(PressRow row, int listItem, Answers answers) {
    row.listItem = listItem;
    row.answers = std::move(answers);
    return row;
}

// ---- 常用系数 ----

std::vector<PressRow> SingleSumFactorsPresses() {
    using namespace single_sum_factors;
    // Rate 10 % over 10 periods: compound future is 1.1^10 = 2.593742 and its present value
    // 1/2.593742 = 0.3855433; simple future is 1 + 0.1 × 10 = 2 and simple present 1/2 = 0.5.
    const Texts tenAndTen{{kRate, "10"}, {kPeriods, "10"}};
    // The two messages fail at different steps: 1e39 is past single precision before any formula
    // runs, while 2^-1100 at rate 100 % over 1100 periods is a result too small to hold.
    return {
        Result("SingleSumCompoundFuture", kCompound, tenAndTen, kFutureFactor, kFactor,
               " 2.593743"),
        Result("SingleSumCompoundPresent", kCompound, tenAndTen, kPresentFactor, kFactor,
               "0 .3855433"),
        Result("SingleSumSimpleFuture", kSimple, tenAndTen, kFutureFactor, kFactor, " 2"),
        Result("SingleSumSimplePresent", kSimple, tenAndTen, kPresentFactor, kFactor, "0 .5"),
        // A rate beyond single precision is out of range before any formula.
        Message("SingleSumFutureRateBeyondSingle", kCompound, {{kRate, "1e39"}, {kPeriods, "1"}},
                kFutureFactor, kFactor, Reason::InputOutOfRange),
        Message("SingleSumPresentVanishes", kCompound, {{kRate, "100"}, {kPeriods, "1100"}},
                kPresentFactor, kFactor, Reason::ResultOutOfRange),
    };
}

std::vector<PressRow> AnnuityFactorsPresses() {
    using namespace annuity_factors;
    // At 10 % over 10 periods the ordinary future factor is (1.1^10 − 1)/0.1 = 15.93742 and the
    // present one (1 − 1.1^−10)/0.1 = 6.144567; the annuity-due rows are these times 1.1, and the
    // deferred row divides 6.144567 by 1.1^3 = 1.331 to get 4.616504.
    const Texts tenAndTen{{kRate, "10"}, {kPeriods, "10"}};
    // The perpetuity is 1/0.08 = 12.5 with "abc" left in the periods field; at 100 % over 200
    // periods the future factor is about 2^200, too large for the result.
    return {
        Result("OrdinaryAnnuityFuture", kOrdinary, tenAndTen, kFutureFactor, kFactor, " 15.93742"),
        Result("OrdinaryAnnuityPresent", kOrdinary, tenAndTen, kPresentFactor, kFactor,
               " 6.144567"),
        Result("AnnuityDueFuture", kDue, tenAndTen, kFutureFactor, kFactor, " 17.53117"),
        Result("AnnuityDuePresent", kDue, tenAndTen, kPresentFactor, kFactor, " 6.759024"),
        // A perpetuity reads no number of periods.
        Result("PerpetuityPresent", kPerpetual, {{kRate, "8"}, {kPeriods, "abc"}}, kPresentFactor,
               kFactor, " 12.5"),
        Result("DeferredAnnuityPresent", kDeferred,
               {{kRate, "10"}, {kPeriods, "10"}, {kDeferredPeriods, "3"}}, kPresentFactor, kFactor,
               " 4.616504"),
        Message("OrdinaryAnnuityFutureOverflows", kOrdinary, {{kRate, "100"}, {kPeriods, "200"}},
                kFutureFactor, kFactor, Reason::ResultOutOfRange),
        Message("DeferredAnnuityRateZero", kDeferred,
                {{kRate, ""}, {kPeriods, "10"}, {kDeferredPeriods, "3"}}, kPresentFactor, kFactor,
                Reason::InputOutOfRange),
    };
}

std::vector<PressRow> ContinuousFactorsPresses() {
    using namespace continuous_factors;
    // The continuous rate is written as a fraction, not in percent: e^(0.1 × 10) = e = 2.718282,
    // and its reciprocal is 0.3678795.
    const Texts tenPercentTenTimes{{kRate, "0.1"}, {kPeriods, "10"}};
    // e^(10 × 10) = e^100 is about 2.7e43, past the single-precision maximum near 3.4e38; e^−87.4
    // is about 1e−38, and that press also expects ResultOutOfRange.
    return {
        Result("ContinuousFuture", nullptr, tenPercentTenTimes, kFutureFactor, kFactor,
               " 2.718282"),
        Result("ContinuousPresent", nullptr, tenPercentTenTimes, kPresentFactor, kFactor,
               "0 .3678795"),
        Message("ContinuousFutureOverflows", nullptr, {{kRate, "10"}, {kPeriods, "10"}},
                kFutureFactor, kFactor, Reason::ResultOutOfRange),
        Message("ContinuousPresentUnderflows", nullptr, {{kRate, "87.4"}, {kPeriods, "1"}},
                kPresentFactor, kFactor, Reason::ResultOutOfRange),
    };
}

// ---- 求 利 率 ----

// Each rate is written into the other's field.
std::vector<PressRow> RateConversionPresses() {
    using namespace rate_conversion;
    // 12 % nominal compounded 12 times a year gives (1 + 0.01)^12 − 1 = 12.6825 % effective, and
    // the nominal button reads that back as 12; the messages come from a negative rate and count,
    // and from a nominal rate past single precision.
    return {
        Result("NominalRate", nullptr, {{kEffectiveRate, "12.6825"}, {kPeriodsPerYear, "12"}},
               kComputeNominal, kNominalRate, " 12"),
        Result("EffectiveRate", nullptr, {{kNominalRate, "12"}, {kPeriodsPerYear, "12"}},
               kComputeEffective, kEffectiveRate, " 12.6825"),
        Message("NominalRateWithoutLogarithm", nullptr,
                {{kEffectiveRate, "-100"}, {kPeriodsPerYear, "-2"}}, kComputeNominal, kNominalRate,
                Reason::InputOutOfRange),
        Message("EffectiveRateBeyondSingle", nullptr,
                {{kNominalRate, "1E+39"}, {kPeriodsPerYear, "2"}}, kComputeEffective,
                kEffectiveRate, Reason::InputOutOfRange),
    };
}

std::vector<PressRow> SingleSumRatePresses() {
    using namespace single_sum_rate;
    // (200/100)^(1/10) − 1 = 2^0.1 − 1 gives 7.177346 %; growing 1E-30 to 1E+30 over 0.1 periods
    // raises the ratio 1E60 to the 10th power, 1E600, beyond even a double.
    return {
        Result("SingleSumRate", nullptr,
               {{kPresentValue, "100"}, {kFutureValue, "200"}, {kPeriods, "10"}}, kCompute, kRate,
               " 7.177346"),
        Message("SingleSumRateOverflows", nullptr,
                {{kPresentValue, "1E-30"}, {kFutureValue, "1E+30"}, {kPeriods, "0.1"}}, kCompute,
                kRate, Reason::ResultOutOfRange),
        Message("SingleSumRateValueBeyondSingle", nullptr,
                {{kPresentValue, "1E+39"}, {kFutureValue, "200"}, {kPeriods, "10"}}, kCompute,
                kRate, Reason::InputOutOfRange),
    };
}

// The periods round to a whole count, halves to even: 3.5 reads 4 and 2.5 reads 2.
std::vector<PressRow> EqualSeriesRatePresses() {
    using namespace equal_series_rate;
    // The option name comes from series_rate rather than this group's namespace; the unequal group
    // takes its option from there too.
    const char* equal = series_rate::kEqual;
    // In the present-value row 2.5 reads as 2 periods: 100/1.2152774 + 100/1.2152774^2 = 150, so
    // the rate is 21.52774 %. In the last row, one payment of 100 worth 0.5 now would need 1 + i =
    // 200, and that press expects NoResultInRange.
    return {
        Result("EqualSeriesRateFromFuture", equal,
               {{kAmount, "100"}, {kPeriods, "3.5"}, {kFutureValue, "500"}, {kPresentValue, "1"}},
               kFromFutureValue, kRate, " 9.126999"),
        Result("EqualSeriesRateFromPresent", equal,
               {{kAmount, "100"}, {kPeriods, "2.5"}, {kFutureValue, "1"}, {kPresentValue, "150"}},
               kFromPresentValue, kRate, " 21.52774"),
        // 360 payments of 600 against 80000: the first step already meets the target, and
        // the reading between 0 % and 1 % lies far from the exact rate.
        Result("EqualSeriesRateFromPresentLongSeries", equal,
               {{kAmount, "600"}, {kPeriods, "360"}, {kPresentValue, "80000"}}, kFromPresentValue,
               kRate, " .8625664"),
        Message("EqualSeriesRateFromFutureOverflows", equal,
                {{kAmount, "1"}, {kPeriods, "30000"}, {kFutureValue, "1E+38"}}, kFromFutureValue,
                kRate, Reason::ResultOutOfRange),
        // 32768 is no 16-bit count; an amount beyond single precision is out of range too.
        Message("EqualSeriesRateCountBeyond16Bits", equal,
                {{kAmount, "1"}, {kPeriods, "32768"}, {kPresentValue, "1"}}, kFromPresentValue,
                kRate, Reason::InputOutOfRange),
        Message("EqualSeriesRateAmountBeyondSingle", equal,
                {{kAmount, "1E+39"}, {kPeriods, "1"}, {kPresentValue, "1"}}, kFromPresentValue,
                kRate, Reason::InputOutOfRange),
        // A negative count passes the check with exactly one other negative value.
        Message("EqualSeriesRateNegativeCountPassesTheCheck", equal,
                {{kAmount, "-100"}, {kPeriods, "-3"}, {kPresentValue, "50"}}, kFromPresentValue,
                kRate, Reason::NoResultInRange),
        Message("EqualSeriesRateFromPresentUnmet", equal,
                {{kAmount, "100"}, {kPeriods, "1"}, {kPresentValue, "0.5"}}, kFromPresentValue,
                kRate, Reason::NoResultInRange),
    };
}

// One prompt per period in the list.
std::vector<PressRow> UnequalSeriesRatePresses() {
    using namespace unequal_series_rate;
    const char* unequal = series_rate::kUnequal;
    // Each row gives one answer more than its list item, so item 2 takes three amounts and item 5
    // six; the zero-answer row reads 100, 0, 200, 0, 0, 300 against 500. Two amounts of 3E+38 sum
    // past the single-precision maximum, while an answer of 1E+39 is rejected as input.
    return {
        WithPrompts(Result("UnequalSeriesRateFromFuture", unequal, {{kFutureValue, "700"}},
                           kFromFutureValue, kRate, " 9.535397"),
                    2, {"100", "200", "300"}),
        // An empty answer, a text without a number and a cancelled prompt all read as 0.
        WithPrompts(Result("UnequalSeriesRateFromPresentZeroAnswers", unequal,
                           {{kPresentValue, "500"}}, kFromPresentValue, kRate, " 4.576073"),
                    5, {"100", "", "200", "abc", std::nullopt, "300"}),
        WithPrompts(Message("UnequalSeriesRateFromFutureOverflows", unequal,
                            {{kFutureValue, "3E+38"}}, kFromFutureValue, kRate,
                            Reason::ResultOutOfRange),
                    1, {"3E+38", "3E+38"}),
        WithPrompts(Message("UnequalSeriesRateAnswerBeyondSingle", unequal,
                            {{kPresentValue, "500"}}, kFromPresentValue, kRate,
                            Reason::InputOutOfRange),
                    1, {"100", "1E+39"}),
    };
}

// ---- 求 期 间: whatever stands in the result field is never read ----

std::vector<PressRow> SingleSumPeriodsPresses() {
    using namespace single_sum_periods;
    // ln 2 / ln 1.1 = 7.272541 periods double 100 at 10 %; the 12345 in the periods field plays no
    // part.
    return {
        Result("SingleSumPeriods", nullptr,
               {{kFutureValue, "200"}, {kPresentValue, "100"}, {kRate, "10"}, {kPeriods, "12345"}},
               kCompute, kPeriods, " 7.272541"),
        Message("SingleSumPeriodsValueBeyondSingle", nullptr,
                {{kFutureValue, "1E39"}, {kPresentValue, "100"}, {kRate, "10"}}, kCompute, kPeriods,
                Reason::InputOutOfRange),
    };
}

// Each button ignores the other value field.
std::vector<PressRow> SeriesPeriodsPresses() {
    using namespace series_periods;
    // 1E-20 × 1E-20 is 1E-40 in the product row. From 1000 of present value, 100 a period at 10 %
    // only pays the interest, so no count of periods clears it and the last row expects
    // NoResultInRange; 1E400 is past even a double.
    return {
        Result("SeriesPeriodsFromFuture", nullptr,
               {{kFutureValue, "1000"},
                {kPresentValue, "abc"},
                {kRate, "10"},
                {kAmount, "100"},
                {kPeriods, "12345"}},
               kFromFutureValue, kPeriods, " 7.263163"),
        Result("SeriesPeriodsFromPresent", nullptr,
               {{kFutureValue, "-7"},
                {kPresentValue, "500"},
                {kRate, "10"},
                {kAmount, "100"},
                {kPeriods, "12345"}},
               kFromPresentValue, kPeriods, " 7.282055"),
        // A product that only double precision holds passes this group's check.
        Result("SeriesPeriodsProductOnlyDoubleHolds", nullptr,
               {{kFutureValue, "1E-20"}, {kRate, "1E-20"}, {kAmount, "1E-20"}}, kFromFutureValue,
               kPeriods, " 1"),
        Message("SeriesPeriodsFromFutureBeyondDouble", nullptr,
                {{kFutureValue, "1E400"}, {kRate, "10"}, {kAmount, "100"}}, kFromFutureValue,
                kPeriods, Reason::InputOutOfRange),
        Message("SeriesPeriodsFromPresentUnmet", nullptr,
                {{kPresentValue, "1000"}, {kRate, "10"}, {kAmount, "100"}}, kFromPresentValue,
                kPeriods, Reason::NoResultInRange),
    };
}

} // namespace

// googletest calls this PrintTo for a PressRow parameter, so a failing case prints only the row's
// name.
void PrintTo(const PressRow& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<PressRow>& EveryPress() {
    // rows is built on the first call only and then shared by reference; C++ runs the initialiser
    // of a function-local static once, even when several threads call.
    static const std::vector<PressRow> rows = [] {
        std::vector<PressRow> all;
        // Groups are appended in this order, so front() is SingleSumCompoundFuture; each group()
        // returns a fresh vector whose rows can be moved out, kept alive until its inner loop
        // ends.
        for (auto group : {SingleSumFactorsPresses, AnnuityFactorsPresses, ContinuousFactorsPresses,
                           RateConversionPresses, SingleSumRatePresses, EqualSeriesRatePresses,
                           UnequalSeriesRatePresses, SingleSumPeriodsPresses, SeriesPeriodsPresses})
            for (PressRow& row : group())
                all.push_back(std::move(row));
        return all;
    }();
    return rows;
}

// Copies every row whose reason is empty, keeping catalogue order.
std::vector<PressRow> PressesWithAResult() {
    std::vector<PressRow> rows;
    for (const PressRow& row : EveryPress())
        if (!row.reason)
            rows.push_back(row);
    return rows;
}

// Linear search by exact name; if two rows shared a name, the first would win.
const PressRow& PressNamed(std::string_view name) {
    for (const PressRow& row : EveryPress())
        if (name == row.name)
            return row;
    // ADD_FAILURE marks the test failed without leaving this function, so it still returns a valid
    // reference, the first catalogue row.
    ADD_FAILURE() << "no press named " << name;
    return EveryPress().front();
}

// The tab is chosen first so the button's page is in view when its option and fields are set.
Boxes MakePress(WindowDriver& ui, const PressRow& row) {
    ui.showPageOf(row.button);
    // The boxes the option click opens are not collected; only the final press's boxes are
    // returned.
    if (row.option)
        ui.click(row.option);
    ui.fill(row.texts);
    // Only unequal-series rows set listItem, so the list chosen is always
    // unequal_series_rate::kPeriods.
    if (row.listItem >= 0)
        ui.chooseItem(unequal_series_rate::kPeriods, row.listItem);
    return ui.press(row.button, row.answers);
}
