#include "working/CashFlowOfWorking.h"

#include "common/NumberText.h"
#include "working/ComputationDescription.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace {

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

// ---- Where the payments fall -------------------------------------------------------------

// The payments of a series: at first … last, on an axis of `periods`.
struct Run {
    int periods = 0;
    int first = 0;
    int last = 0;
};

// The time of the k-th of the payments, from 1.
int TimeOfPayment(Payments payments, int k) {
    return payments == Payments::AtStart ? k - 1 : k;
}

// n payments, at the start or the end of each of n periods.
Run PaymentsOver(Payments payments, int n) {
    return {n, TimeOfPayment(payments, 1), TimeOfPayment(payments, n)};
}

// The payments of a series whose periods the press knows: a whole number of them, as many as
// a series is drawn with, after a whole deferral that keeps the axis within its length.
std::optional<Run> RunOf(const calc::Working& w, Payments payments) {
    if (payments == Payments::Forever)
        return Run{kPerpetuityUnits, 1, kPerpetuityUnits};
    const calc::Quantity* periods = InputOf(w, Role::Periods);
    const std::optional<int> n =
        periods ? Whole(periods->value, 0, kMostPayments) : std::optional<int>();
    if (!n)
        return std::nullopt;
    if (payments != Payments::AfterDeferral)
        return PaymentsOver(payments, *n);
    const calc::Quantity* deferred = InputOf(w, Role::DeferredPeriods);
    const std::optional<int> m =
        deferred ? Whole(deferred->value, 0, kLatestTime - *n) : std::optional<int>();
    if (!m)
        return std::nullopt;
    return Run{*m + *n, *m + 1, *m + *n};
}

// ---- The factors ---------------------------------------------------------------------------

// The label of the factor sought, with the numbers of the press: "(F/P, 10%, 5)".
std::optional<QString> FactorLabel(const ComputationDescription& d, const calc::Working& w) {
    return FilledIn(d.diagramLabel, w, NumberStyle::Typed);
}

// 1 paid at 0 grows to the factor received at n (a future factor), or the factor paid at 0
// grows to 1 received at n (a present factor).
CashFlow SingleSumFactor(const ComputationDescription& d, const calc::Working& w, bool future) {
    const calc::Quantity* periods = InputOf(w, Role::Periods);
    const std::optional<double> n = periods ? Time(periods->value) : std::nullopt;
    const std::optional<QString> label = FactorLabel(d, w);
    if (!n || !label)
        return {};
    CashFlow flow{static_cast<int>(std::ceil(*n)), false, QString(), {}};
    if (future)
        flow.arrows << Unit(0, kPaid) << Factor(*n, kReceived, *label);
    else
        flow.arrows << Factor(0, kPaid, *label) << Unit(*n, kReceived);
    return flow;
}

// Units paid at each payment, worth the factor received at 0 (a present factor) or at the
// end (a future factor).
CashFlow AnnuityFactor(const ComputationDescription& d, const calc::Working& w, bool future) {
    const std::optional<Run> run = RunOf(w, d.question.payments);
    const std::optional<QString> label = FactorLabel(d, w);
    if (!run || !label)
        return {};
    CashFlow flow{run->periods, false, QString(), {}};
    if (!future)
        flow.arrows << Factor(0, kReceived, *label);
    AddEach(flow, run->first, run->last, Unit(0, kPaid));
    if (future)
        flow.arrows << Factor(run->periods, kReceived, *label);
    return flow;
}

// One year of m compounding periods: 1 paid at 0 grows to 1 + i received at its end.
CashFlow CompoundingYear(const ComputationDescription& d, const calc::Working& w) {
    const calc::Quantity* perYear = InputOf(w, Role::PeriodsPerYear);
    const std::optional<int> m = perYear ? Whole(perYear->value, 1, kLatestTime) : std::nullopt;
    const std::optional<QString> grown = FilledIn(d.diagramLabel, w, NumberStyle::Typed);
    if (!m || !grown)
        return {};
    CashFlow flow{*m, false, QString::fromUtf8(d.sought), {}};
    flow.arrows << Unit(0, kPaid)
                << CashFlowArrow{static_cast<double>(*m), kReceived, *grown, false, std::nullopt};
    return flow;
}

// ---- The single sums and the searches ------------------------------------------------------

const QString kPresentName = QStringLiteral("PV");
const QString kFutureName = QStringLiteral("FV");
const QString kAmountName = QStringLiteral("A");

bool Present(const calc::Working& w) {
    return w.target == calc::SeriesTarget::PresentValue;
}

bool PeriodsSought(const ComputationDescription& d) {
    return std::strcmp(d.sought, kPeriodsSought) == 0;
}

// The flow of a question: its axis, and the note of what is sought, where that is not the
// number of periods.
CashFlow FlowOf(const ComputationDescription& d, int periods) {
    const bool periodsSought = PeriodsSought(d);
    return {periods, periodsSought, periodsSought ? QString() : QString::fromUtf8(d.sought), {}};
}

// The value a series is measured by, as the inputs name it.
const calc::Quantity* SeriesValue(const calc::Working& w) {
    return InputOf(w, Present(w) ? Role::PresentValue : Role::FutureValue);
}

// PV paid at 0 grows to FV received at n; the rate or the periods sought.
CashFlow SingleSum(const ComputationDescription& d, const calc::Working& w) {
    const calc::Quantity* present = InputOf(w, Role::PresentValue);
    const calc::Quantity* future = InputOf(w, Role::FutureValue);
    if (!present || !future)
        return {};
    std::optional<double> n = kPeriodsWhenSought;
    if (!PeriodsSought(d)) {
        const calc::Quantity* periods = InputOf(w, Role::Periods);
        n = periods ? Time(periods->value) : std::nullopt;
    }
    if (!n)
        return {};
    CashFlow flow = FlowOf(d, static_cast<int>(std::ceil(*n)));
    flow.arrows << Amount(0, kPaid, kPresentName, *present)
                << Amount(*n, kReceived, kFutureName, *future);
    return flow;
}

// Equal payments against their present value received at 0, or towards their future value
// received at the end; the rate or the periods sought.
CashFlow EqualSeries(const ComputationDescription& d, const calc::Working& w) {
    const calc::Quantity* amount = InputOf(w, Role::Amount);
    const calc::Quantity* value = SeriesValue(w);
    const Payments payments = QuestionOf(w).payments;
    const std::optional<Run> run =
        PeriodsSought(d) ? PaymentsOver(payments, kPeriodsWhenSought) : RunOf(w, payments);
    if (!amount || !value || !run)
        return {};
    CashFlow flow = FlowOf(d, run->periods);
    if (Present(w))
        flow.arrows << Amount(0, kReceived, kPresentName, *value);
    AddEach(flow, run->first, run->last, Amount(0, kPaid, kAmountName, *amount));
    if (!Present(w))
        flow.arrows << Amount(run->periods, kReceived, kFutureName, *value);
    return flow;
}

// a_j at its payment, received where it is positive, against the present value paid at 0 or
// towards the future value paid at the end.
CashFlow UnequalSeries(const ComputationDescription& d, const calc::Working& w) {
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
    const Payments payments = QuestionOf(w).payments;
    CashFlow flow = FlowOf(d, n);
    if (present)
        flow.arrows << Amount(0, kPaid, kPresentName, *value);
    for (const calc::Quantity* a : amounts) {
        const int j = a->index;
        if (j < 1 || j > n)
            return {};
        flow.arrows << Amount(TimeOfPayment(payments, j), kReceived,
                              QLatin1Char('a') + Subscript(j), *a);
    }
    if (!present)
        flow.arrows << Amount(n, kPaid, kFutureName, *value);
    return flow;
}

} // namespace

CashFlow CashFlowOf(const calc::Working& working) {
    const ComputationDescription& d = DescriptionOf(working.computation);
    switch (d.diagram) {
    case CashFlowShape::None:
        return {};
    case CashFlowShape::UnitGrowsToFactor:
        return SingleSumFactor(d, working, true);
    case CashFlowShape::FactorGrowsToUnit:
        return SingleSumFactor(d, working, false);
    case CashFlowShape::UnitsGrowToFactor:
        return AnnuityFactor(d, working, true);
    case CashFlowShape::UnitsWorthFactor:
        return AnnuityFactor(d, working, false);
    case CashFlowShape::CompoundingYear:
        return CompoundingYear(d, working);
    case CashFlowShape::SingleSum:
        return SingleSum(d, working);
    case CashFlowShape::EqualSeries:
        return EqualSeries(d, working);
    case CashFlowShape::UnequalSeries:
        return UnequalSeries(d, working);
    }
    return {};
}
