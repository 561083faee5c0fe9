#include "working/ComputationWords.h"

#include "common/NumberText.h"

#include <optional>

namespace {

using calc::Computation;
using calc::Role;

bool Present(const calc::Working& w) {
    return w.target == calc::SeriesTarget::PresentValue;
}

// What is computed, the formula, and the answer's name, for each computation. The searches'
// titles and formulas depend on the value they are measured by as well.
struct Words {
    const char* title;
    const char* formula;
    const char* answer;
};

Words WordsOf(const calc::Working& w) {
    const bool present = Present(w);
    switch (w.computation) {
    case Computation::SimpleFutureFactor:
        return {"单利终值系数", "单利终值系数 = 1 + i × n", "系数"};
    case Computation::SimplePresentFactor:
        return {"单利现值系数", "单利现值系数 = 1 / (1 + i × n)", "系数"};
    case Computation::CompoundFutureFactor:
        return {"复利终值系数", "(F/P, i, n) = (1 + i)^n", "(F/P, i, n)"};
    case Computation::CompoundPresentFactor:
        return {"复利现值系数", "(P/F, i, n) = (1 + i)^−n", "(P/F, i, n)"};
    case Computation::OrdinaryAnnuityFutureFactor:
        return {"普通年金终值系数", "(F/A, i, n) = [(1 + i)^n − 1] / i", "(F/A, i, n)"};
    case Computation::AnnuityDueFutureFactor:
        return {"预付年金终值系数", "预付年金终值系数 = [(1 + i)^(n + 1) − 1] / i − 1",
                "预付年金终值系数"};
    case Computation::OrdinaryAnnuityPresentFactor:
        return {"普通年金现值系数", "(P/A, i, n) = [1 − (1 + i)^−n] / i", "(P/A, i, n)"};
    case Computation::AnnuityDuePresentFactor:
        return {"预付年金现值系数", "预付年金现值系数 = [1 − (1 + i)^−(n − 1)] / i + 1",
                "预付年金现值系数"};
    case Computation::PerpetuityPresentFactor:
        return {"永续年金现值系数", "永续年金现值系数 = 1 / i", "永续年金现值系数"};
    case Computation::DeferredAnnuityPresentFactor:
        return {"递延年金现值系数", "(P/A, i, n) × (P/F, i, m) = [1 − (1 + i)^−n] / i × (1 + i)^−m",
                "递延年金现值系数"};
    case Computation::ContinuousFutureFactor:
        return {"连续复利终值系数", "连续复利终值系数 = e^(r × n)", "e^(r × n)"};
    case Computation::ContinuousPresentFactor:
        return {"连续复利现值系数", "连续复利现值系数 = e^(−r × n)", "e^(−r × n)"};
    case Computation::EffectiveAnnualRate:
        return {"有效年利率（根据名义利率）", "i = (1 + j / m)^m − 1", "有效年利率 i"};
    case Computation::NominalRate:
        return {"名义利率（根据有效年利率）", "j = m × [(1 + i)^(1/m) − 1]", "名义利率 j"};
    case Computation::SingleSumRate:
        return {"一次性收付款项求折现率", "i = (FV / PV)^(1/n) − 1", "折现率 i"};
    case Computation::SingleSumPeriods:
        return {"一次性收付款项求期数", "n = ln(FV / PV) / ln(1 + i) = (ln FV − ln PV) / ln(1 + i)",
                "期数 n"};
    case Computation::EqualSeriesRate:
        return present ? Words{"等额系列求利率（根据现值）",
                               "PV = A × (P/A, i, n) = A × [1 − (1 + i)^−n] / i", "利率 i"}
                       : Words{"等额系列求利率（根据终值，各期期初付款）",
                               "FV = Σ A × (1 + i)^j (j = 1 … n) = A × (F/A, i, n) × (1 + i)",
                               "利率 i"};
    case Computation::UnequalSeriesRate:
        return present ? Words{"非等额系列求利率（根据现值）", "PV = Σ aⱼ × (1 + i)^−j (j = 1 … n)",
                               "利率 i"}
                       : Words{"非等额系列求利率（根据终值，各期期初付款）",
                               "FV = Σ aⱼ × (1 + i)^(n − j + 1) (j = 1 … n)", "利率 i"};
    case Computation::SeriesPeriods:
        return present
                   ? Words{"等额系列求期数（根据现值）",
                           "PV / A = Σ (1 + i)^−j (j = 1 … n) = [1 − (1 + i)^−n] / i", "期数 n"}
                   : Words{"等额系列求期数（根据终值，各期期末付款）",
                           "FV / A = Σ (1 + i)^j (j = 0 … n − 1) = [(1 + i)^n − 1] / i", "期数 n"};
    }
    return {"", "", ""};
}

// The input of that role as the working writes it: as typed where known.
std::optional<calc::Quantity> Input(const calc::Working& w, Role role) {
    for (const calc::Quantity& q : w.inputs)
        if (q.role == role)
            return q;
    return std::nullopt;
}

QString InputText(const calc::Working& w, Role role) {
    const std::optional<calc::Quantity> q = Input(w, role);
    if (!q)
        return QStringLiteral("?");
    return q->typed ? WrittenDecimal(*q->typed) : WrittenHeld(q->value);
}

QString PowerName(double exponent) {
    return exponent < 0.0 ? QStringLiteral("(1 + i)^(%1)").arg(WrittenComputed(exponent))
                          : QStringLiteral("(1 + i)^%1").arg(WrittenComputed(exponent));
}

QString ValueName(const calc::Working& w) {
    return Present(w) ? QStringLiteral("现值 PV") : QStringLiteral("终值 FV");
}

} // namespace

QString TitleOf(const calc::Working& working) {
    return QString::fromUtf8(WordsOf(working).title);
}

QString FormulaOf(const calc::Working& working) {
    return QString::fromUtf8(WordsOf(working).formula);
}

QString AnswerName(const calc::Working& working) {
    return QString::fromUtf8(WordsOf(working).answer);
}

QString AnswerUnit(const calc::Working& working) {
    switch (working.computation) {
    case Computation::EffectiveAnnualRate:
        return QStringLiteral("%/年");
    case Computation::NominalRate:
    case Computation::EqualSeriesRate:
    case Computation::UnequalSeriesRate:
        return QStringLiteral("%/期");
    case Computation::SingleSumRate:
        return QStringLiteral("%");
    case Computation::SingleSumPeriods:
    case Computation::SeriesPeriods:
        return QStringLiteral("期");
    default:
        return {};
    }
}

QString AnswerSymbol(const calc::Working& working) {
    switch (working.computation) {
    case Computation::EqualSeriesRate:
    case Computation::UnequalSeriesRate:
        return QStringLiteral("i");
    case Computation::SeriesPeriods:
        return QStringLiteral("n");
    default:
        return {};
    }
}

QString NameOf(const calc::Quantity& q, const calc::Working& w) {
    switch (q.role) {
    case Role::Rate:
        return QStringLiteral("利率 i");
    case Role::ContinuousRate:
        return QStringLiteral("利率 r（按输入值使用）");
    case Role::Periods:
        return QStringLiteral("期数 n");
    case Role::DeferredPeriods:
        return QStringLiteral("递延期数 m");
    case Role::NominalRate:
        return QStringLiteral("名义利率 j");
    case Role::EffectiveRate:
        return QStringLiteral("有效年利率 i");
    case Role::PeriodsPerYear:
        return QStringLiteral("每年复息次数 m");
    case Role::PresentValue:
        return QStringLiteral("现值 PV");
    case Role::FutureValue:
        return QStringLiteral("终值 FV");
    case Role::Amount:
        return QStringLiteral("每期的金额 A");
    case Role::AmountAt:
        return QStringLiteral("第%1期的金额 a").arg(q.index) + Subscript(q.index);
    case Role::RateFraction:
    case Role::SingleRateFraction:
        return QStringLiteral("i = ") + InputText(w, Role::Rate) + QStringLiteral(" %");
    case Role::OnePlusRate:
        return QStringLiteral("1 + i");
    case Role::PowerOfOnePlusRate:
        return PowerName(q.exponent);
    case Role::SimpleGrowth:
        return QStringLiteral("1 + i × n");
    case Role::RateTimesPeriods:
        return w.computation == Computation::ContinuousPresentFactor ? QStringLiteral("−r × n")
                                                                     : QStringLiteral("r × n");
    case Role::PeriodicBase:
        return QStringLiteral("1 + j / m");
    case Role::AnnualGrowth:
        return QStringLiteral("(1 + j / m)^m");
    case Role::PeriodicGrowth:
        return QStringLiteral("(1 + i)^(1/m)");
    case Role::ValueQuotient:
        return QStringLiteral("FV / PV");
    case Role::OneOverPeriods:
        return QStringLiteral("1 / n");
    case Role::QuotientRoot:
        return QStringLiteral("(FV / PV)^(1/n)");
    case Role::GrowthOfRate:
        return QStringLiteral("1 + i");
    case Role::LnPresentValue:
        return QStringLiteral("ln PV");
    case Role::LnGrowth:
        return QStringLiteral("ln(1 + i)");
    case Role::LnFutureValue:
        return QStringLiteral("ln FV");
    case Role::TargetQuotient:
        return Present(w) ? QStringLiteral("PV / A") : QStringLiteral("FV / A");
    case Role::SearchedAmount:
        return QStringLiteral("按正值搜索：A");
    case Role::SearchedValue:
        return QStringLiteral("按正值搜索：") + ValueName(w);
    case Role::SearchRate:
        return QStringLiteral("利率 i");
    case Role::SearchPeriods:
        return QStringLiteral("期数 n");
    case Role::ValuePerAmount:
        return Present(w) ? QStringLiteral("PV / A") : QStringLiteral("FV / A");
    case Role::Answer:
        return AnswerName(w);
    case Role::Money:
        return QStringLiteral("金额");
    }
    return {};
}

QString UnitOf(Role role, const calc::Working& working) {
    switch (role) {
    case Role::Rate:
    case Role::NominalRate:
    case Role::SearchRate:
        return QStringLiteral("%/期");
    case Role::EffectiveRate:
        return QStringLiteral("%/年");
    case Role::Periods:
    case Role::DeferredPeriods:
    case Role::SearchPeriods:
        return QStringLiteral("期");
    case Role::PeriodsPerYear:
        return QStringLiteral("次");
    case Role::Answer:
        return AnswerUnit(working);
    default:
        return {};
    }
}

QString AxisTitle(Role role, const calc::Working& working) {
    const QString name = NameOf({role}, working);
    // A factor's curve is titled by the factor alone, as its formula writes it.
    const QString unit = role == Role::Answer ? QString() : UnitOf(role, working);
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
}

QString ChartDescription(const calc::Working& working) {
    const calc::ChartData& chart = working.chart;
    QString text = QStringLiteral("曲线：%1 随 %2 变化")
                       .arg(AxisTitle(chart.yAxis, working), AxisTitle(chart.xAxis, working));
    if (chart.target)
        text += QStringLiteral("；水平线：目标 %1").arg(WrittenHeld(*chart.target));
    if (chart.reading)
        text += QStringLiteral("；点：结果在 %1 处").arg(WrittenComputed(chart.reading->x, 7));
    if (!chart.exact.empty())
        text += QStringLiteral("；星号：%1 个精确解").arg(chart.exact.size());
    return text + QStringLiteral("。");
}

namespace {

// A rate in percent in a formula: "8%", and "(−10%)" where a bare minus would read as one.
QString RateInFormula(const calc::Working& w, Role role = Role::Rate) {
    const QString rate = InputText(w, role) + QLatin1Char('%');
    return rate.startsWith(QStringLiteral("−")) ? QLatin1Char('(') + rate + QLatin1Char(')') : rate;
}

QString Bracketed(const QString& number) {
    return number.startsWith(QStringLiteral("−")) ? QLatin1Char('(') + number + QLatin1Char(')')
                                                  : number;
}

} // namespace

QString ResultName(const calc::Working& w) {
    const QString i = InputText(w, Role::Rate) + QLatin1Char('%');
    const QString n = InputText(w, Role::Periods);
    const auto symbol = [&](const char* letters) {
        return QStringLiteral("(%1, %2, %3)").arg(QLatin1String(letters), i, n);
    };
    const auto named = [&](bool withPeriods) {
        return AnswerName(w) + (withPeriods ? QStringLiteral("（i = %1，n = %2）").arg(i, n)
                                            : QStringLiteral("（i = %1）").arg(i));
    };
    switch (w.computation) {
    case Computation::CompoundFutureFactor:
        return symbol("F/P");
    case Computation::CompoundPresentFactor:
        return symbol("P/F");
    case Computation::OrdinaryAnnuityFutureFactor:
        return symbol("F/A");
    case Computation::OrdinaryAnnuityPresentFactor:
        return symbol("P/A");
    case Computation::DeferredAnnuityPresentFactor:
        return symbol("P/A") +
               QStringLiteral(" × (P/F, %1, %2)").arg(i, InputText(w, Role::DeferredPeriods));
    case Computation::SimpleFutureFactor:
    case Computation::SimplePresentFactor:
        return TitleOf(w) + QStringLiteral("（i = %1，n = %2）").arg(i, n);
    case Computation::AnnuityDueFutureFactor:
    case Computation::AnnuityDuePresentFactor:
        return named(true);
    case Computation::PerpetuityPresentFactor:
        return named(false);
    case Computation::ContinuousFutureFactor:
        return QStringLiteral("e^(%1 × %2)").arg(Bracketed(InputText(w, Role::ContinuousRate)), n);
    case Computation::ContinuousPresentFactor:
        return QStringLiteral("e^(−%1 × %2)").arg(Bracketed(InputText(w, Role::ContinuousRate)), n);
    default:
        return AnswerName(w);
    }
}

QString SubstitutedFormula(const calc::Working& w) {
    const QString i = RateInFormula(w);
    const QString n = Bracketed(InputText(w, Role::Periods));
    const QString base = OnePlus(InputText(w, Role::Rate) + QLatin1Char('%'));
    switch (w.computation) {
    case Computation::SimpleFutureFactor:
        return QStringLiteral("1 + %1 × %2").arg(i, n);
    case Computation::SimplePresentFactor:
        return QStringLiteral("1 / (1 + %1 × %2)").arg(i, n);
    case Computation::CompoundFutureFactor:
        return QStringLiteral("%1^%2").arg(base, n);
    case Computation::CompoundPresentFactor:
        return QStringLiteral("%1^−%2").arg(base, n);
    case Computation::OrdinaryAnnuityFutureFactor:
        return QStringLiteral("[%1^%2 − 1] / %3").arg(base, n, i);
    case Computation::AnnuityDueFutureFactor:
        return QStringLiteral("[%1^(%2 + 1) − 1] / %3 − 1").arg(base, n, i);
    case Computation::OrdinaryAnnuityPresentFactor:
        return QStringLiteral("[1 − %1^−%2] / %3").arg(base, n, i);
    case Computation::AnnuityDuePresentFactor:
        return QStringLiteral("[1 − %1^−(%2 − 1)] / %3 + 1").arg(base, n, i);
    case Computation::PerpetuityPresentFactor:
        return QStringLiteral("1 / %1").arg(i);
    case Computation::DeferredAnnuityPresentFactor:
        return QStringLiteral("[1 − %1^−%2] / %3 × %1^−%4")
            .arg(base, n, i, Bracketed(InputText(w, Role::DeferredPeriods)));
    case Computation::ContinuousFutureFactor:
        return QStringLiteral("e^(%1 × %2)").arg(Bracketed(InputText(w, Role::ContinuousRate)), n);
    case Computation::ContinuousPresentFactor:
        return QStringLiteral("e^(−%1 × %2)").arg(Bracketed(InputText(w, Role::ContinuousRate)), n);
    case Computation::EffectiveAnnualRate:
        return QStringLiteral("(1 + %1 / %2)^%2 − 1")
            .arg(RateInFormula(w, Role::NominalRate),
                 Bracketed(InputText(w, Role::PeriodsPerYear)));
    case Computation::NominalRate:
        return QStringLiteral("%2 × [%1^(1/%2) − 1]")
            .arg(OnePlus(InputText(w, Role::EffectiveRate) + QLatin1Char('%')),
                 Bracketed(InputText(w, Role::PeriodsPerYear)));
    case Computation::SingleSumRate:
        return QStringLiteral("(%1 / %2)^(1/%3) − 1")
            .arg(Bracketed(InputText(w, Role::FutureValue)),
                 Bracketed(InputText(w, Role::PresentValue)), n);
    case Computation::SingleSumPeriods:
        return QStringLiteral("ln(%1 / %2) / ln%3")
            .arg(Bracketed(InputText(w, Role::FutureValue)),
                 Bracketed(InputText(w, Role::PresentValue)), base);
    default:
        return {};
    }
}
