/*
 * Builds the table of every compute press once, as plain rows, and finds a row by button and
 * option. makeCatalogue pushes rows group by group through small lambdas that fill in the fields a
 * group shares, so sibling rows differ only in button, option, compute function, prefix and table
 * aim. Each compute function reads its Values by input position, so its indices must match the
 * order of the row's inputs. Catalogue keeps the vector in a function-local static, and RowOf and
 * RowNamed hand out pointers into it.
 */
#include "common/PressCatalogue.h"

#include "calc/AnnuityFactors.h"
#include "calc/ContinuousFactors.h"
#include "calc/RateConversion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/SingleSumFactors.h"
#include "calc/SingleSumPeriods.h"
#include "calc/SingleSumRate.h"
#include "names/CoefficientPageNames.h"
#include "names/PeriodPageNames.h"
#include "names/RatePageNames.h"

namespace press {

namespace {

// The tab captions the rows carry, with the blanks between their characters kept.
const char* const kFactorsPage = "常用系数";
const char* const kRatesPage = "求 利 率";
const char* const kPeriodsPage = "求 期 间";

// The captions of the fields, as their labels read.
const char* const kRateCaption = "利率(%/期)";

// An input held in single precision, with percent left false.
Input single(const char* key, const char* caption) {
    return {key, caption, Holding::Single};
}
// A rate field held in single precision with percent set; the caption defaults to the shared rate
// label.
Input rate(const char* key, const char* caption = kRateCaption) {
    return {key, caption, Holding::Single, true};
}

// Rows are pushed in the order Catalogue returns them. RowOf takes the first match, so where
// several rows share a button key, their options alone tell them apart.
std::vector<Row> makeCatalogue() {
    std::vector<Row> rows;
    {
        using namespace single_sum_factors;
        // Each call appends one single-sum row whose inputs 0 and 1 are the rate and the periods,
        // and both of them enter the sign check.
        const auto factor = [&](const char* button, const char* caption, const char* option,
                                const char* optionCaption, Compute compute, const char* prefix,
                                TableAim aim, calc::FactorKind kind) {
            rows.push_back({.key = button,
                            .option = option,
                            .page = kFactorsPage,
                            .frame = "一次收付款项的终值和现值",
                            .optionCaption = optionCaption,
                            .button = caption,
                            .inputs = {rate(kRate), single(kPeriods, "期数")},
                            .checked = {0, 1},
                            .compute = compute,
                            .resultField = kFactor,
                            .prefix = prefix,
                            .table = aim,
                            .tableKind = kind});
        };
        using calc::Interest;
        // The simple-interest rows open the nearest table at no cell, as no table holds that
        // factor; the compound rows open it at the cell of the rate and the periods.
        factor(
            kFutureFactor, "终值系数", kSimple, "单利",
            [](const Values& v) {
                // Input 0 is the rate and input 1 the periods, in the order the lambda sets the
                // inputs.
                return calc::SingleSumFutureFactor(Interest::Simple, v.single(0), v.single(1));
            },
            "", TableAim::Table, calc::FactorKind::SingleSumFuture);
        factor(
            kFutureFactor, "终值系数", kCompound, "复利",
            [](const Values& v) {
                return calc::SingleSumFutureFactor(Interest::Compound, v.single(0), v.single(1));
            },
            "", TableAim::Cell, calc::FactorKind::SingleSumFuture);
        // The present-value factor is written behind a "0": "0 .3855433".
        factor(
            kPresentFactor, "现值系数", kSimple, "单利",
            [](const Values& v) {
                return calc::SingleSumPresentFactor(Interest::Simple, v.single(0), v.single(1));
            },
            "0", TableAim::Table, calc::FactorKind::SingleSumPresent);
        factor(
            kPresentFactor, "现值系数", kCompound, "复利",
            [](const Values& v) {
                return calc::SingleSumPresentFactor(Interest::Compound, v.single(0), v.single(1));
            },
            "0", TableAim::Cell, calc::FactorKind::SingleSumPresent);
    }
    {
        using namespace annuity_factors;
        // Only an ordinary annuity's factors are in the tables: the others open the table of
        // the ordinary annuity, at no cell.
        const auto annuity = [&](const char* button, const char* caption, const char* option,
                                 const char* optionCaption, std::vector<Input> inputs,
                                 std::vector<std::size_t> checked, Compute compute, TableAim aim,
                                 calc::FactorKind kind) {
            // No prefix is set here, so every annuity factor, present ones included, is written
            // without a leading "0", unlike the single-sum and continuous present factors.
            rows.push_back({.key = button,
                            .option = option,
                            .page = kFactorsPage,
                            .frame = "年金的终值和现值",
                            .optionCaption = optionCaption,
                            .button = caption,
                            .inputs = std::move(inputs),
                            .checked = std::move(checked),
                            .compute = compute,
                            .resultField = kFactor,
                            .table = aim,
                            .tableKind = kind});
        };
        // The lambda takes its inputs by value, so each row gets its own copy of this list.
        const std::vector<Input> rateAndPeriods = {rate(kRate), single(kPeriods, "期数")};
        const auto future = calc::FactorKind::AnnuityFuture;
        const auto present = calc::FactorKind::AnnuityPresent;
        // The future-value button is disabled for a perpetuity and a deferred annuity.
        annuity(
            kFutureFactor, "终值系数", kOrdinary, "普通年金", rateAndPeriods, {0, 1},
            [](const Values& v) {
                return calc::OrdinaryAnnuityFutureFactor(v.single(0), v.single(1));
            },
            TableAim::Cell, future);
        annuity(
            kFutureFactor, "终值系数", kDue, "预付年金", rateAndPeriods, {0, 1},
            [](const Values& v) { return calc::AnnuityDueFutureFactor(v.single(0), v.single(1)); },
            TableAim::Table, future);
        annuity(
            kPresentFactor, "现值系数", kOrdinary, "普通年金", rateAndPeriods, {0, 1},
            [](const Values& v) {
                return calc::OrdinaryAnnuityPresentFactor(v.single(0), v.single(1));
            },
            TableAim::Cell, present);
        annuity(
            kPresentFactor, "现值系数", kDue, "预付年金", rateAndPeriods, {0, 1},
            [](const Values& v) { return calc::AnnuityDuePresentFactor(v.single(0), v.single(1)); },
            TableAim::Table, present);
        // Each kind checks its own values: the rate alone, or the deferred periods. The
        // periods are read, though their field is disabled for a perpetuity.
        annuity(
            kPresentFactor, "现值系数", kPerpetual, "永续年金", rateAndPeriods, {0},
            [](const Values& v) { return calc::PerpetuityPresentFactor(v.single(0)); },
            TableAim::Table, present);
        annuity(
            kPresentFactor, "现值系数", kDeferred, "递延年金",
            {rate(kRate), single(kPeriods, "期数"), single(kDeferredPeriods, "递延期数")}, {2},
            [](const Values& v) {
                // Rate, periods and deferred periods are passed in input order 0, 1, 2.
                return calc::DeferredAnnuityPresentFactor(v.single(0), v.single(1), v.single(2));
            },
            TableAim::Table, present);
    }
    {
        using namespace continuous_factors;
        // The rate is typed as a fraction (0.1 for 10 %); the tables count in percent.
        const auto factor = [&](const char* button, const char* caption, Compute compute,
                                const char* prefix, calc::FactorKind kind) {
            // The rate is built with single rather than rate, so percent stays false for this rate
            // typed as a fraction; the option fields are null because this group has no options.
            rows.push_back({.key = button,
                            .option = nullptr,
                            .page = kFactorsPage,
                            .frame = "连续复利的终值和现值",
                            .optionCaption = nullptr,
                            .button = caption,
                            .inputs = {single(kRate, kRateCaption), single(kPeriods, "期数")},
                            .checked = {0, 1},
                            .compute = compute,
                            .resultField = kFactor,
                            .prefix = prefix,
                            .table = TableAim::CellOfFraction,
                            .tableKind = kind});
        };
        factor(
            kFutureFactor, "终值系数",
            [](const Values& v) { return calc::ContinuousFutureFactor(v.single(0), v.single(1)); },
            "", calc::FactorKind::ContinuousFuture);
        // The present factor takes the "0" prefix, as the single-sum one does.
        factor(
            kPresentFactor, "现值系数",
            [](const Values& v) { return calc::ContinuousPresentFactor(v.single(0), v.single(1)); },
            "0", calc::FactorKind::ContinuousPresent);
    }
    {
        using namespace rate_conversion;
        // Each button writes into the field of the other rate.
        const auto conversion = [&](const char* button, const char* caption, Input from,
                                    Compute compute, const char* to) {
            // Input 0 is the rate being converted and input 1 the compoundings a year. Both enter
            // the sign check, and no factor table opens.
            rows.push_back({.key = button,
                            .option = nullptr,
                            .page = kRatesPage,
                            .frame = "名义利率和有效年利率",
                            .optionCaption = nullptr,
                            .button = caption,
                            .inputs = {from, single(kPeriodsPerYear, "每年复息次数")},
                            .checked = {0, 1},
                            .compute = compute,
                            .resultField = to});
        };
        // Reads the effective-rate field and writes into the nominal-rate field; the next row does
        // the reverse.
        conversion(
            kComputeNominal, "计算名义利率", rate(kEffectiveRate, "有效年利率(%/年)"),
            [](const Values& v) { return calc::NominalRate(v.single(0), v.single(1)); },
            kNominalRate);
        conversion(
            kComputeEffective, "计算有效年利率", rate(kNominalRate, "名义利率(%/期)"),
            [](const Values& v) { return calc::EffectiveAnnualRate(v.single(0), v.single(1)); },
            kEffectiveRate);
    }
    {
        using namespace single_sum_rate;
        // Present value, future value and periods are read in that order, and all three enter the
        // sign check.
        rows.push_back({.key = kCompute,
                        .option = nullptr,
                        .page = kRatesPage,
                        .frame = "一次性收付款的折现率",
                        .optionCaption = nullptr,
                        .button = "计算",
                        .inputs = {single(kPresentValue, "现 值"), single(kFutureValue, "终 值"),
                                   single(kPeriods, "期 数")},
                        .checked = {0, 1, 2},
                        .compute =
                            [](const Values& v) {
                                // The call takes the periods first (input 2), then inputs 0 and 1.
                                return calc::SingleSumRate(v.single(2), v.single(0), v.single(1));
                            },
                        .resultField = kRate});
    }
    {
        using namespace equal_series_rate;
        const auto search = [&](const char* button, const char* caption, const char* value,
                                const char* valueCaption, Compute compute) {
            // The amount and the target keep their typed digits; the periods are a 16-bit count.
            // The check multiplies amount, target and count in that order, with the count taken as
            // its whole number by Values::checked.
            rows.push_back({.key = button,
                            .option = series_rate::kEqual,
                            .page = kRatesPage,
                            .frame = "系列收付款项的折现率",
                            .optionCaption = "等额",
                            .button = caption,
                            .inputs = {{kAmount, "每期的金额", Holding::TypedSingle},
                                       {kPeriods, "期   数", Holding::Count},
                                       {value, valueCaption, Holding::TypedSingle}},
                            .checked = {0, 2, 1},
                            .compute = compute,
                            .resultField = kRate});
        };
        search(kFromFutureValue, "根据终值求利率", kFutureValue, "终 值", [](const Values& v) {
            // The count (input 1) comes first, then the amount and the target.
            return calc::EqualSeriesRateFromFutureValue(v.count(1), v.typedSingle(0),
                                                        v.typedSingle(2));
        });
        search(kFromPresentValue, "根据现值求利率", kPresentValue, "现 值", [](const Values& v) {
            return calc::EqualSeriesRateFromPresentValue(v.count(1), v.typedSingle(0),
                                                         v.typedSingle(2));
        });
    }
    {
        using namespace unequal_series_rate;
        // Only the target is checked before the prompts.
        const auto search = [&](const char* button, const char* caption, const char* value,
                                const char* valueCaption, Compute compute) {
            // The period count (input 0) sets how many amounts are prompted. Those amounts reach
            // the computation through Values::amounts rather than through an input.
            rows.push_back({.key = button,
                            .option = series_rate::kUnequal,
                            .page = kRatesPage,
                            .frame = "系列收付款项的折现率",
                            .optionCaption = "非等额",
                            .button = caption,
                            .inputs = {{kPeriods, "期 数", Holding::Count},
                                       {value, valueCaption, Holding::TypedSingle}},
                            .checked = {1},
                            .promptsAmounts = true,
                            .compute = compute,
                            .resultField = kRate});
        };
        search(kFromFutureValue, "根据终值求利率", kFutureValue, "终 值", [](const Values& v) {
            return calc::UnequalSeriesRateFromFutureValue(v.amounts(), v.typedSingle(1));
        });
        search(kFromPresentValue, "根据现值求利率", kPresentValue, "现 值", [](const Values& v) {
            return calc::UnequalSeriesRateFromPresentValue(v.amounts(), v.typedSingle(1));
        });
    }
    {
        using namespace single_sum_periods;
        // The check runs in the order present value, future value, rate, while the computation
        // gets rate, present value, future value; neither follows the order of the fields.
        rows.push_back({.key = kCompute,
                        .option = nullptr,
                        .page = kPeriodsPage,
                        .frame = "一次性收付款项的期间计算",
                        .optionCaption = nullptr,
                        .button = "计算",
                        .inputs = {single(kFutureValue, "终  值"), single(kPresentValue, "现  值"),
                                   rate(kRate)},
                        .checked = {1, 0, 2},
                        .compute =
                            [](const Values& v) {
                                return calc::SingleSumPeriods(v.single(2), v.single(1),
                                                              v.single(0));
                            },
                        .resultField = kPeriods});
    }
    {
        using namespace series_periods;
        // The check multiplies the values as typed, in double precision: even three factors
        // of 1E-20 pass it.
        const auto search = [&](const char* button, const char* caption, const char* value,
                                const char* valueCaption, Compute compute) {
            // All three values are held as doubles with their typed digits. checkInDouble keeps
            // the product from being rounded to single precision, where 1E-60 would become 0 and
            // fail.
            rows.push_back({.key = button,
                            .option = nullptr,
                            .page = kPeriodsPage,
                            .frame = "系列等额收付款项的期间计算",
                            .optionCaption = nullptr,
                            .button = caption,
                            .inputs = {{kRate, kRateCaption, Holding::TypedDouble, true},
                                       {kAmount, "每期的金额", Holding::TypedDouble},
                                       {value, valueCaption, Holding::TypedDouble}},
                            .checked = {2, 0, 1},
                            .checkInDouble = true,
                            .compute = compute,
                            .resultField = kPeriods});
        };
        search(kFromFutureValue, "根据终值计算", kFutureValue, "终  值", [](const Values& v) {
            // Rate, amount and target are passed in input order.
            return calc::SeriesPeriodsFromFutureValue(v.typedDouble(0), v.typedDouble(1),
                                                      v.typedDouble(2));
        });
        search(kFromPresentValue, "根据现值计算", kPresentValue, "现  值", [](const Values& v) {
            return calc::SeriesPeriodsFromPresentValue(v.typedDouble(0), v.typedDouble(1),
                                                       v.typedDouble(2));
        });
    }
    return rows;
}

} // namespace

// A count comes back as its whole number (12 becomes 12.0) and a typed double as its double. Both
// single holdings leave the switch and return the float widened to double.
double Values::checked(std::size_t k, Holding holding) const {
    switch (holding) {
    case Holding::Count:
        return values_.at(k).count;
    case Holding::TypedDouble:
        return values_.at(k).value;
    case Holding::Single:
    case Holding::TypedSingle:
        break;
    }
    return values_.at(k).single;
}

// Without an option caption the frame stands alone, as in "连续复利的终值和现值"; with one, a middle dot
// (U+00B7) joins the two.
QString Row::groupCaption() const {
    QString caption = QString::fromUtf8(frame);
    if (optionCaption)
        caption += QChar(0x00B7) + QString::fromUtf8(optionCaption); // ·
    return caption;
}

// A linear search that compares the key as Latin-1; the first input with that key is returned.
const Input* Row::input(const QString& inputKey) const {
    for (const Input& each : inputs)
        if (inputKey == QLatin1String(each.key))
            return &each;
    return nullptr;
}

// Built on the first call only, under the language's rule for function-local statics. The vector
// is never changed afterwards, so the row pointers handed out stay valid.
const std::vector<Row>& Catalogue() {
    static const std::vector<Row> rows = makeCatalogue();
    return rows;
}

// A row without an option matches whatever is chosen; a row with one matches only if its option is
// among those chosen. For the future-factor button with the compound option chosen, the
// simple-interest row is skipped and the compound row is returned.
const Row* RowOf(const QString& buttonKey, const QList<QString>& chosenOptions) {
    for (const Row& row : Catalogue())
        if (buttonKey == QLatin1String(row.key) &&
            (!row.option || chosenOptions.contains(QLatin1String(row.option))))
            return &row;
    return nullptr;
}

// Unlike RowOf, the option must match exactly: a row without an option matches only an empty
// option, and a row with one matches only that option.
const Row* RowNamed(const QString& buttonKey, const QString& option) {
    for (const Row& row : Catalogue())
        if (buttonKey == QLatin1String(row.key) &&
            option == (row.option ? QLatin1String(row.option) : QLatin1String()))
            return &row;
    return nullptr;
}

QString PromptLabel(int period) {
    return QStringLiteral("第%1期的金额").arg(period);
}

QString PromptKey(int period) {
    return QStringLiteral("prompt:%1").arg(period);
}

// Removes both the ASCII blank and the ideographic space (U+3000), so "期   数" and "终  值" each come
// down to their two characters.
QString LabelOf(const char* caption) {
    return QString::fromUtf8(caption).remove(QLatin1Char(' ')).remove(QChar(0x3000));
}

} // namespace press
