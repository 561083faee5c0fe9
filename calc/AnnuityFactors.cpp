#include "calc/AnnuityFactors.h"

#include "calc/Percent.h"
#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>
#include <initializer_list>

namespace calc {

namespace {

// Whether every power of 1 + i the formula takes has a real value, and the division by i
// has a divisor.
bool InDomain(double i, std::initializer_list<double> exponents) {
    if (i == 0.0)
        return false;
    for (double exponent : exponents)
        if (!HasRealPower(1.0 + i, exponent))
            return false;
    return true;
}

// What a formula of this group is called and how it is written.
struct FactorName {
    const char* title;
    const char* formula;
    const char* resultName;
};

// Why InDomain refused: the zero divisor, or the first power without a real value.
std::string DomainWhy(double i, std::initializer_list<double> exponents) {
    if (i == 0.0)
        return "利率 r = 0，i = 0 作除数：公式成为 0 / 0，没有值。";
    for (double exponent : exponents)
        if (!HasRealPower(1.0 + i, exponent))
            return "底数 1 + i = " + ComputedText(1.0 + i) + " 的 " + ComputedText(exponent) +
                   " 次幂没有实数值（负底数只能取整数次幂，0 不能取负数次幂）。";
    return {};
}

template <class Factor>
void RecordAnnuity(Working& working, const FactorName& name, float ratePercent, float periods,
                   std::initializer_list<double> exponents, const Outcome& outcome,
                   Factor&& factorAt) {
    const double i = FractionInDouble(ratePercent);
    working.title = name.title;
    working.formula = name.formula;
    working.inputs = {{"利率 r", ratePercent, "%/期"}, {"期数 n", periods, "期"}};
    working.intermediates = {{"i = r / 100", i, ""}, {"1 + i", 1.0 + i, ""}};
    for (double exponent : exponents)
        if (HasRealPower(1.0 + i, exponent))
            working.intermediates.push_back({exponent < 0.0
                                                 ? "(1 + i)^(" + ComputedText(exponent) + ")"
                                                 : "(1 + i)^" + ComputedText(exponent),
                                             std::pow(1.0 + i, exponent), ""});
    working.resultName = name.resultName;
    const bool inDomain = InDomain(i, exponents);
    RecordOutcome(working, outcome, inDomain ? factorAt(static_cast<double>(periods)) : NAN,
                  DomainWhy(i, exponents));
    if (i != 0.0)
        ChartOverPeriods(working, periods, name.resultName, factorAt);
}

} // namespace

Outcome OrdinaryAnnuityFutureFactor(float ratePercent, float periods, Working* working) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods;
    const auto factorAt = [i](double t) { return (std::pow(1.0 + i, t) - 1.0) / i; };
    const Outcome outcome =
        InDomain(i, {n}) ? SingleResult(factorAt(n)) : Outcome(Reason::InputOutOfRange);
    if (working)
        RecordAnnuity(*working,
                      {"普通年金终值系数", "(F/A, i, n) = [(1 + i)^n − 1] / i", "(F/A, i, n)"},
                      ratePercent, periods, {n}, outcome, factorAt);
    return outcome;
}

Outcome AnnuityDueFutureFactor(float ratePercent, float periods, Working* working) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods;
    const auto factorAt = [i](double t) { return (std::pow(1.0 + i, t + 1.0) - 1.0) / i - 1.0; };
    const Outcome outcome =
        InDomain(i, {n + 1.0}) ? SingleResult(factorAt(n)) : Outcome(Reason::InputOutOfRange);
    if (working)
        RecordAnnuity(*working,
                      {"预付年金终值系数", "预付年金终值系数 = [(1 + i)^(n + 1) − 1] / i − 1",
                       "预付年金终值系数"},
                      ratePercent, periods, {n + 1.0}, outcome, factorAt);
    return outcome;
}

Outcome OrdinaryAnnuityPresentFactor(float ratePercent, float periods, Working* working) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods;
    const auto factorAt = [i](double t) { return (1.0 - std::pow(1.0 + i, -t)) / i; };
    const Outcome outcome =
        InDomain(i, {-n}) ? SingleResult(factorAt(n)) : Outcome(Reason::InputOutOfRange);
    if (working)
        RecordAnnuity(*working,
                      {"普通年金现值系数", "(P/A, i, n) = [1 − (1 + i)^−n] / i", "(P/A, i, n)"},
                      ratePercent, periods, {-n}, outcome, factorAt);
    return outcome;
}

Outcome AnnuityDuePresentFactor(float ratePercent, float periods, Working* working) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods;
    const auto factorAt = [i](double t) { return (1.0 - std::pow(1.0 + i, -t + 1.0)) / i + 1.0; };
    const Outcome outcome =
        InDomain(i, {-n + 1.0}) ? SingleResult(factorAt(n)) : Outcome(Reason::InputOutOfRange);
    if (working)
        RecordAnnuity(*working,
                      {"预付年金现值系数", "预付年金现值系数 = [1 − (1 + i)^−(n − 1)] / i + 1",
                       "预付年金现值系数"},
                      ratePercent, periods, {-n + 1.0}, outcome, factorAt);
    return outcome;
}

Outcome PerpetuityPresentFactor(float ratePercent, Working* working) {
    const Outcome outcome =
        ratePercent == 0.0f ? Outcome(Reason::InputOutOfRange) : SingleResult(100.0 / ratePercent);
    if (working) {
        working->title = "永续年金现值系数";
        working->formula = "永续年金现值系数 = 1 / i = 100 / r";
        working->inputs = {{"利率 r", ratePercent, "%/期"}};
        working->resultName = "永续年金现值系数";
        RecordOutcome(*working, outcome, ratePercent == 0.0f ? NAN : 100.0 / ratePercent,
                      ratePercent == 0.0f ? "利率 r = 0 作除数，没有值。" : "");
        if (ratePercent != 0.0f) {
            // Over the rate: from half the rate to twice it, the answer in the middle.
            const double r = ratePercent;
            working->chart.xLabel = "利率 r (%/期)";
            working->chart.yLabel = "永续年金现值系数";
            working->chart.curve =
                SampleCurve(r / 2.0, r * 2.0, [](double x) { return 100.0 / x; });
            if (working->result)
                working->chart.reading = ChartPoint{r, *working->result};
        }
    }
    return outcome;
}

Outcome DeferredAnnuityPresentFactor(float ratePercent, float periods, float deferredPeriods,
                                     Working* working) {
    const double i = FractionInDouble(ratePercent);
    const double n = periods, m = deferredPeriods;
    const auto annuityAt = [i](double t) { return (1.0 - std::pow(1.0 + i, -t)) / i; };
    const auto factorAt = [&](double t) { return annuityAt(t) * std::pow(1.0 + i, -m); };
    const Outcome outcome = [&]() -> Outcome {
        if (!InDomain(i, {-n, -m}))
            return Reason::InputOutOfRange;
        // No periods of payment leave nothing to discount, however far the deferral.
        if (n == 0.0)
            return 0.0f;
        const double annuity = annuityAt(n);
        const double discount = std::pow(1.0 + i, -m);
        // Either part beyond double range, or a discount that vanished, leaves the product
        // without a value single precision could show.
        if (!std::isfinite(annuity) || !std::isfinite(discount) || discount == 0.0)
            return Reason::ResultOutOfRange;
        return SingleResult(annuity * discount);
    }();
    if (working) {
        RecordAnnuity(*working,
                      {"递延年金现值系数",
                       "(P/A, i, n) × (P/F, i, m) = [1 − (1 + i)^−n] / i × (1 + i)^−m",
                       "递延年金现值系数"},
                      ratePercent, periods, {-n, -m}, outcome, factorAt);
        working->inputs.push_back({"递延期数 m", deferredPeriods, "期"});
        if (outcome.ok() && n == 0.0)
            working->result = 0.0;
        else if (!outcome.ok() && outcome.reason() == Reason::ResultOutOfRange)
            working->why = "年金部分 [1 − (1 + i)^−n] / i 或折现部分 (1 + i)^−m "
                           "超出双精度范围或小到为 0，乘积无法用单精度表示。";
    }
    return outcome;
}

} // namespace calc
