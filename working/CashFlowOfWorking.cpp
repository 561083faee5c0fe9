#include "working/CashFlowOfWorking.h"

#include "common/NumberText.h"

#include <cmath>
#include <optional>

namespace {

using calc::Computation;
using calc::Role;

constexpr int kReceived = +1;
constexpr int kPaid = -1;

// The most payments a series is drawn with: one arrow each, and a search takes no more.
constexpr double kMostPayments = 32767;
// The latest time an axis reaches.
constexpr double kLatestTime = 1e9;
// How many periods the arrows are written out for where the number of periods is sought.
constexpr int kPeriodsWhenSought = 6;
// How many units a perpetuity is written out with.
constexpr int kPerpetuityUnits = 100;

const QString kRateSought = QStringLiteral("i = ?");
const QString kNominalRateSought = QStringLiteral("j = ?");
const QString kEquals = QStringLiteral(" = ");

const calc::Quantity* InputOf(const calc::Working& working, Role role) {
    for (const calc::Quantity& input : working.inputs)
        if (input.role == role)
            return &input;
    return nullptr;
}

// A whole number from `least` up to `most`, where the value is one.
std::optional<int> Whole(double value, double least, double most) {
    if (!(value >= least && value <= most) || value != std::floor(value))
        return std::nullopt;
    return static_cast<int>(value);
}

// A time on the axis: from 0 up to the latest time.
std::optional<double> Time(double value) {
    if (!(value >= 0 && value <= kLatestTime))
        return std::nullopt;
    return value;
}

// The number as typed where the working knows it, else as held.
QString Written(const calc::Quantity& q) {
    return q.typed ? TypedText(*q.typed) : WrittenHeld(q.value);
}

QString Percent(const calc::Quantity& q) {
    return Written(q) + QLatin1Char('%');
}

// The number with its sign turned, as typed where that is known: −0.1 of 0.1, 0.05 of −0.05.
calc::Quantity Turned(calc::Quantity q) {
    q.value = q.value == 0 ? 0.0 : -q.value;
    if (q.typed && !q.typed->isZero())
        q.typed->negative = !q.typed->negative;
    return q;
}

bool Negative(const calc::Quantity& q) {
    return q.typed ? q.typed->negative && !q.typed->isZero() : q.value < 0;
}

// An amount of the question at a time: `direction` where it is positive, the other way where
// it is negative, as long as its magnitude.
CashFlowArrow Amount(double time, int direction, const QString& name, const calc::Quantity& q) {
    CashFlowArrow arrow{time, Negative(q) ? -direction : direction, name + kEquals + Written(q),
                        false, std::nullopt};
    if (std::isfinite(q.value))
        arrow.amount = std::abs(q.value);
    return arrow;
}

// The unit a factor is defined by: drawn at full length, as the factor is.
CashFlowArrow Unit(double time, int direction) {
    return {time, direction, QStringLiteral("1"), false, std::nullopt};
}

// The factor the press computes, where the value of the units is.
CashFlowArrow Factor(double time, int direction, const QString& notation) {
    return {time, direction, notation + QStringLiteral(" = ?"), true, std::nullopt};
}

// The same arrow at each period from first to last.
void AddEach(CashFlow& flow, int first, int last, CashFlowArrow arrow) {
    if (last >= first)
        flow.arrows.reserve(flow.arrows.size() + (last - first + 1));
    for (int period = first; period <= last; ++period) {
        arrow.time = period;
        flow.arrows << arrow;
    }
}

// ---- The searches and the single sums ----------------------------------------------------

const QString kPresentName = QStringLiteral("PV");
const QString kFutureName = QStringLiteral("FV");
const QString kAmountName = QStringLiteral("A");

bool Present(const calc::Working& w) {
    return w.target == calc::SeriesTarget::PresentValue;
}

// The value a series is measured by, as the inputs name it.
const calc::Quantity* SeriesValue(const calc::Working& w) {
    return InputOf(w, Present(w) ? Role::PresentValue : Role::FutureValue);
}

// n equal payments against their present value (at 1 … n) or towards their future value (at
// the start of each period, 0 … n − 1).
CashFlow EqualSeriesRate(const calc::Working& w) {
    const calc::Quantity* amount = InputOf(w, Role::Amount);
    const calc::Quantity* periods = InputOf(w, Role::Periods);
    const calc::Quantity* value = SeriesValue(w);
    if (!amount || !periods || !value)
        return {};
    const std::optional<int> n = Whole(periods->value, 0, kMostPayments);
    if (!n)
        return {};
    CashFlow flow{*n, false, kRateSought, {}};
    if (Present(w)) {
        flow.arrows << Amount(0, kReceived, kPresentName, *value);
        AddEach(flow, 1, *n, Amount(0, kPaid, kAmountName, *amount));
    } else {
        AddEach(flow, 0, *n - 1, Amount(0, kPaid, kAmountName, *amount));
        flow.arrows << Amount(*n, kReceived, kFutureName, *value);
    }
    return flow;
}

// a_j against the present value (at j) or towards the future value (at the start of period
// j, j − 1): each received where it is positive, the value on the other side.
CashFlow UnequalSeriesRate(const calc::Working& w) {
    const calc::Quantity* value = SeriesValue(w);
    if (!value)
        return {};
    QList<const calc::Quantity*> amounts;
    for (const calc::Quantity& input : w.inputs)
        if (input.role == Role::AmountAt)
            amounts << &input;
    if (amounts.size() > kMostPayments)
        return {};
    const int n = static_cast<int>(amounts.size());
    const bool present = Present(w);
    CashFlow flow{n, false, kRateSought, {}};
    if (present)
        flow.arrows << Amount(0, kPaid, kPresentName, *value);
    for (const calc::Quantity* a : amounts) {
        const int j = a->index;
        if (j < 1 || j > n)
            return {};
        flow.arrows << Amount(present ? j : j - 1, kReceived, QLatin1Char('a') + Subscript(j), *a);
    }
    if (!present)
        flow.arrows << Amount(n, kPaid, kFutureName, *value);
    return flow;
}

// Payments at the end of each period, n sought: from the present value at 0 or towards the
// future value at n.
CashFlow SeriesPeriods(const calc::Working& w) {
    const calc::Quantity* amount = InputOf(w, Role::Amount);
    const calc::Quantity* value = SeriesValue(w);
    if (!amount || !value)
        return {};
    const int n = kPeriodsWhenSought;
    CashFlow flow{n, true, QString(), {}};
    if (Present(w))
        flow.arrows << Amount(0, kReceived, kPresentName, *value);
    AddEach(flow, 1, n, Amount(0, kPaid, kAmountName, *amount));
    if (!Present(w))
        flow.arrows << Amount(n, kReceived, kFutureName, *value);
    return flow;
}

// PV paid at 0 grows to FV received at n; the rate or the periods sought.
CashFlow SingleSum(const calc::Working& w, bool periodsSought) {
    const calc::Quantity* present = InputOf(w, Role::PresentValue);
    const calc::Quantity* future = InputOf(w, Role::FutureValue);
    if (!present || !future)
        return {};
    std::optional<double> n = kPeriodsWhenSought;
    if (!periodsSought) {
        const calc::Quantity* periods = InputOf(w, Role::Periods);
        n = periods ? Time(periods->value) : std::nullopt;
    }
    if (!n)
        return {};
    CashFlow flow{static_cast<int>(std::ceil(*n)),
                  periodsSought,
                  periodsSought ? QString() : kRateSought,
                  {}};
    flow.arrows << Amount(0, kPaid, kPresentName, *present)
                << Amount(*n, kReceived, kFutureName, *future);
    return flow;
}

// ---- The factors ---------------------------------------------------------------------------

// The factor's notation with the numbers of the press: "(F/P, 10%, 5)".
QString Notation(const char* letters, const QString& rate, const QString& periods) {
    return QStringLiteral("(%1, %2, %3)").arg(QLatin1String(letters), rate, periods);
}

// 1 paid at 0 grows to the factor received at n (a future factor), or the factor paid at 0
// grows to 1 received at n (a present factor).
CashFlow SingleSumFactor(double n, bool future, const QString& notation) {
    CashFlow flow{static_cast<int>(std::ceil(n)), false, QString(), {}};
    if (future)
        flow.arrows << Unit(0, kPaid) << Factor(n, kReceived, notation);
    else
        flow.arrows << Factor(0, kPaid, notation) << Unit(n, kReceived);
    return flow;
}

// Units paid at first … last, worth the factor received at `at`.
CashFlow Annuity(int periods, int first, int last, double at, const QString& notation) {
    CashFlow flow{periods, false, QString(), {}};
    if (at == 0)
        flow.arrows << Factor(at, kReceived, notation);
    AddEach(flow, first, last, Unit(0, kPaid));
    if (at != 0)
        flow.arrows << Factor(at, kReceived, notation);
    return flow;
}

CashFlow SingleSumFactorOf(const calc::Working& w) {
    const bool continuous = w.computation == Computation::ContinuousFutureFactor ||
                            w.computation == Computation::ContinuousPresentFactor;
    const calc::Quantity* rate = InputOf(w, continuous ? Role::ContinuousRate : Role::Rate);
    const calc::Quantity* periods = InputOf(w, Role::Periods);
    if (!rate || !periods)
        return {};
    const std::optional<double> n = Time(periods->value);
    if (!n)
        return {};
    const QString times = Written(*periods);
    switch (w.computation) {
    case Computation::SimpleFutureFactor:
        return SingleSumFactor(*n, true, OnePlus(Percent(*rate) + QStringLiteral(" × ") + times));
    case Computation::SimplePresentFactor:
        return SingleSumFactor(*n, false,
                               QStringLiteral("1 / ") +
                                   OnePlus(Percent(*rate) + QStringLiteral(" × ") + times));
    case Computation::CompoundFutureFactor:
        return SingleSumFactor(*n, true, Notation("F/P", Percent(*rate), times));
    case Computation::CompoundPresentFactor:
        return SingleSumFactor(*n, false, Notation("P/F", Percent(*rate), times));
    case Computation::ContinuousFutureFactor:
        return SingleSumFactor(*n, true, QStringLiteral("e^(%1 × %2)").arg(Written(*rate), times));
    case Computation::ContinuousPresentFactor:
        return SingleSumFactor(*n, false,
                               QStringLiteral("e^(%1 × %2)").arg(Written(Turned(*rate)), times));
    default:
        return {};
    }
}

CashFlow AnnuityFactorOf(const calc::Working& w) {
    const calc::Quantity* rate = InputOf(w, Role::Rate);
    if (!rate)
        return {};
    const QString r = Percent(*rate);
    if (w.computation == Computation::PerpetuityPresentFactor)
        return Annuity(kPerpetuityUnits, 1, kPerpetuityUnits, 0,
                       Notation("P/A", r, QStringLiteral("∞")));
    const calc::Quantity* periods = InputOf(w, Role::Periods);
    if (!periods)
        return {};
    const std::optional<int> n = Whole(periods->value, 0, kMostPayments);
    if (!n)
        return {};
    const QString times = Written(*periods);
    switch (w.computation) {
    case Computation::OrdinaryAnnuityFutureFactor:
        return Annuity(*n, 1, *n, *n, Notation("F/A", r, times));
    case Computation::AnnuityDueFutureFactor:
        return Annuity(*n, 0, *n - 1, *n,
                       QLatin1Char('[') + Notation("F/A", r, WrittenHeld(*n + 1.0)) +
                           QStringLiteral(" − 1]"));
    case Computation::OrdinaryAnnuityPresentFactor:
        return Annuity(*n, 1, *n, 0, Notation("P/A", r, times));
    case Computation::AnnuityDuePresentFactor:
        return Annuity(*n, 0, *n - 1, 0,
                       QLatin1Char('[') + Notation("P/A", r, WrittenHeld(*n - 1.0)) +
                           QStringLiteral(" + 1]"));
    case Computation::DeferredAnnuityPresentFactor: {
        const calc::Quantity* deferred = InputOf(w, Role::DeferredPeriods);
        const std::optional<int> m =
            deferred ? Whole(deferred->value, 0, kLatestTime - *n) : std::nullopt;
        if (!m)
            return {};
        return Annuity(*m + *n, *m + 1, *m + *n, 0,
                       Notation("P/A", r, times) + QStringLiteral(" × ") +
                           Notation("P/F", r, Written(*deferred)));
    }
    default:
        return {};
    }
}

// One year of m compounding periods: 1 paid at 0 grows to 1 + i received at its end.
CashFlow RateConversion(const calc::Working& w) {
    const bool effective = w.computation == Computation::EffectiveAnnualRate;
    const calc::Quantity* rate = InputOf(w, effective ? Role::NominalRate : Role::EffectiveRate);
    const calc::Quantity* perYear = InputOf(w, Role::PeriodsPerYear);
    if (!rate || !perYear)
        return {};
    const std::optional<int> m = Whole(perYear->value, 1, kLatestTime);
    if (!m)
        return {};
    const QString grown =
        effective ? OnePlus(Percent(*rate) + QStringLiteral(" / ") + Written(*perYear)) +
                        QLatin1Char('^') + Written(*perYear)
                  : OnePlus(Percent(*rate));
    CashFlow flow{*m, false, effective ? kRateSought : kNominalRateSought, {}};
    flow.arrows << Unit(0, kPaid)
                << CashFlowArrow{static_cast<double>(*m), kReceived, grown, false, std::nullopt};
    return flow;
}

} // namespace

CashFlow CashFlowOf(const calc::Working& working) {
    switch (working.computation) {
    case Computation::SimpleFutureFactor:
    case Computation::SimplePresentFactor:
    case Computation::CompoundFutureFactor:
    case Computation::CompoundPresentFactor:
    case Computation::ContinuousFutureFactor:
    case Computation::ContinuousPresentFactor:
        return SingleSumFactorOf(working);
    case Computation::OrdinaryAnnuityFutureFactor:
    case Computation::AnnuityDueFutureFactor:
    case Computation::OrdinaryAnnuityPresentFactor:
    case Computation::AnnuityDuePresentFactor:
    case Computation::PerpetuityPresentFactor:
    case Computation::DeferredAnnuityPresentFactor:
        return AnnuityFactorOf(working);
    case Computation::EffectiveAnnualRate:
    case Computation::NominalRate:
        return RateConversion(working);
    case Computation::SingleSumRate:
        return SingleSum(working, false);
    case Computation::SingleSumPeriods:
        return SingleSum(working, true);
    case Computation::EqualSeriesRate:
        return EqualSeriesRate(working);
    case Computation::UnequalSeriesRate:
        return UnequalSeriesRate(working);
    case Computation::SeriesPeriods:
        return SeriesPeriods(working);
    }
    return {};
}
