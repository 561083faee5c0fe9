#include "calc/AnnuityFactors.h"

#include "calc/Percent.h"
#include "calc/RealPower.h"
#include "calc/WorkingWriter.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace calc {

namespace {

// An annuity factor: what it is called, the powers of 1 + i its formula takes (their
// exponents given by the periods), and the formula of i and those powers.
struct AnnuityFormula {
    const char* title;
    const char* formula;
    const char* resultName;
    std::function<std::vector<double>(double n)> exponents;
    std::function<double(double i, const std::vector<double>& powers)> factor;
};

// i and the powers of 1 + i at the periods of the press.
struct Powers {
    double i = 0.0;
    std::vector<double> powers;
};

std::string PowerName(double exponent) {
    return exponent < 0.0 ? "(1 + i)^(" + WrittenComputed(exponent) + ")"
                          : "(1 + i)^" + WrittenComputed(exponent);
}

// Notes the inputs, i, 1 + i and each power that has a real value. A zero rate (the division
// by i) or a power without a real value ends the computation: failed holds why.
std::optional<Powers> NotePowers(const AnnuityFormula& formula, float ratePercent, float periods,
                                 Recorder& record, Outcome& failed) {
    record.describe([&](Working& w) {
        w.title = formula.title;
        w.formula = formula.formula;
        w.inputs = {{"利率 r", ratePercent, "%/期"}, {"期数 n", periods, "期"}};
        w.resultName = formula.resultName;
    });
    Powers p;
    p.i = record.note("i = r / 100", FractionInDouble(ratePercent));
    const double base = record.note("1 + i", 1.0 + p.i);
    std::optional<double> withoutValue;
    for (double exponent : formula.exponents(periods)) {
        if (!HasRealPower(base, exponent)) {
            withoutValue = withoutValue.value_or(exponent);
            p.powers.push_back(NAN);
            continue;
        }
        p.powers.push_back(
            record.note([&] { return PowerName(exponent); }, std::pow(base, exponent)));
    }
    if (p.i == 0.0) {
        failed = record.fail(Reason::InputOutOfRange,
                             [] { return "利率 r = 0，i = 0 作除数：公式成为 0 / 0，没有值。"; });
        return std::nullopt;
    }
    if (withoutValue) {
        failed = record.fail(Reason::InputOutOfRange, [&] {
            return "底数 1 + i = " + WrittenComputed(base) + " 的 " +
                   WrittenComputed(*withoutValue) +
                   " 次幂没有实数值（负底数只能取整数次幂，0 不能取负数次幂）。";
        });
        return std::nullopt;
    }
    return p;
}

// The factor over the periods 0 … n, the answer marked.
void ChartAnnuity(Recorder& record, const AnnuityFormula& formula, double i, float periods) {
    record.chart([&](Working& w) {
        ChartOverPeriods(w, periods, formula.resultName, [&](double t) {
            std::vector<double> powers;
            for (double exponent : formula.exponents(t))
                powers.push_back(std::pow(1.0 + i, exponent));
            return formula.factor(i, powers);
        });
    });
}

Outcome Annuity(const AnnuityFormula& formula, float ratePercent, float periods, Working* working) {
    Recorder record(working);
    Outcome failed = Reason::InputOutOfRange;
    const std::optional<Powers> p = NotePowers(formula, ratePercent, periods, record, failed);
    if (!p)
        return failed;
    const Outcome outcome = record.finish(formula.factor(p->i, p->powers));
    ChartAnnuity(record, formula, p->i, periods);
    return outcome;
}

const AnnuityFormula kOrdinaryFuture{
    "普通年金终值系数", "(F/A, i, n) = [(1 + i)^n − 1] / i", "(F/A, i, n)",
    [](double n) { return std::vector<double>{n}; },
    [](double i, const std::vector<double>& p) { return (p[0] - 1.0) / i; }};

const AnnuityFormula kDueFuture{
    "预付年金终值系数", "预付年金终值系数 = [(1 + i)^(n + 1) − 1] / i − 1", "预付年金终值系数",
    [](double n) { return std::vector<double>{n + 1.0}; },
    [](double i, const std::vector<double>& p) { return (p[0] - 1.0) / i - 1.0; }};

const AnnuityFormula kOrdinaryPresent{
    "普通年金现值系数", "(P/A, i, n) = [1 − (1 + i)^−n] / i", "(P/A, i, n)",
    [](double n) { return std::vector<double>{-n}; },
    [](double i, const std::vector<double>& p) { return (1.0 - p[0]) / i; }};

const AnnuityFormula kDuePresent{
    "预付年金现值系数", "预付年金现值系数 = [1 − (1 + i)^−(n − 1)] / i + 1", "预付年金现值系数",
    [](double n) { return std::vector<double>{-n + 1.0}; },
    [](double i, const std::vector<double>& p) { return (1.0 - p[0]) / i + 1.0; }};

// (P/A, i, n) × (P/F, i, m), the annuity part and the discount part apart.
double DeferredAnnuityPart(double i, const std::vector<double>& p) {
    return (1.0 - p[0]) / i;
}

} // namespace

Outcome OrdinaryAnnuityFutureFactor(float ratePercent, float periods, Working* working) {
    return Annuity(kOrdinaryFuture, ratePercent, periods, working);
}

Outcome AnnuityDueFutureFactor(float ratePercent, float periods, Working* working) {
    return Annuity(kDueFuture, ratePercent, periods, working);
}

Outcome OrdinaryAnnuityPresentFactor(float ratePercent, float periods, Working* working) {
    return Annuity(kOrdinaryPresent, ratePercent, periods, working);
}

Outcome AnnuityDuePresentFactor(float ratePercent, float periods, Working* working) {
    return Annuity(kDuePresent, ratePercent, periods, working);
}

Outcome PerpetuityPresentFactor(float ratePercent, Working* working) {
    Recorder record(working);
    record.describe([&](Working& w) {
        w.title = "永续年金现值系数";
        w.formula = "永续年金现值系数 = 1 / i = 100 / r";
        w.inputs = {{"利率 r", ratePercent, "%/期"}};
        w.resultName = "永续年金现值系数";
    });
    if (ratePercent == 0.0f)
        return record.fail(Reason::InputOutOfRange, [] { return "利率 r = 0 作除数，没有值。"; });
    const Outcome outcome = record.finish(100.0 / ratePercent);
    // Over the rate: from half the rate to twice it, the answer in the middle.
    record.chart([&](Working& w) {
        const double r = ratePercent;
        w.chart.xLabel = "利率 r (%/期)";
        w.chart.yLabel = "永续年金现值系数";
        w.chart.curve = SampleCurve(r / 2.0, r * 2.0, [](double x) { return 100.0 / x; });
        w.chart.reading = ChartPoint{r, *w.result};
    });
    return outcome;
}

Outcome DeferredAnnuityPresentFactor(float ratePercent, float periods, float deferredPeriods,
                                     Working* working) {
    const double m = deferredPeriods;
    const AnnuityFormula formula{
        "递延年金现值系数", "(P/A, i, n) × (P/F, i, m) = [1 − (1 + i)^−n] / i × (1 + i)^−m",
        "递延年金现值系数",
        [m](double n) {
            return std::vector<double>{-n, -m};
        },
        [](double i, const std::vector<double>& p) { return DeferredAnnuityPart(i, p) * p[1]; }};
    Recorder record(working);
    Outcome failed = Reason::InputOutOfRange;
    const std::optional<Powers> p = NotePowers(formula, ratePercent, periods, record, failed);
    record.describe([&](Working& w) { w.inputs.push_back({"递延期数 m", deferredPeriods, "期"}); });
    if (!p)
        return failed;
    // No periods of payment leave nothing to discount, however far the deferral.
    if (periods == 0.0f) {
        const Outcome nothing = record.finish(0.0, 0.0f);
        ChartAnnuity(record, formula, p->i, periods);
        return nothing;
    }
    const double annuity = DeferredAnnuityPart(p->i, p->powers);
    const double discount = p->powers[1];
    // Either part beyond double range, or a discount that vanished, leaves the product
    // without a value single precision could show.
    if (!std::isfinite(annuity) || !std::isfinite(discount) || discount == 0.0)
        return record.fail(Reason::ResultOutOfRange, [] {
            return "年金部分 [1 − (1 + i)^−n] / i 或折现部分 (1 + i)^−m "
                   "超出双精度范围或小到为 0，乘积无法用单精度表示。";
        });
    const Outcome outcome = record.finish(annuity * discount);
    ChartAnnuity(record, formula, p->i, periods);
    return outcome;
}

} // namespace calc
