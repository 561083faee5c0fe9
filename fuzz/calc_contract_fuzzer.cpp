// Arbitrary held inputs to every computation: each answers a finite value that single
// precision holds to its 7 digits (or 0), or a reason, and never crashes or hangs. The
// searches also run with their working now and then, from numbers as typed: the exact
// solutions, solved after the press, are either some, in increasing order, or none with the
// reason why.
#include "calc/AnnuityFactors.h"
#include "calc/ContinuousFactors.h"
#include "calc/ExactCompletion.h"
#include "calc/RateConversion.h"
#include "calc/SeriesPeriods.h"
#include "calc/SeriesRate.h"
#include "calc/SingleSumFactors.h"
#include "calc/SingleSumPeriods.h"
#include "calc/SingleSumRate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Reads the fuzzer's bytes as a sequence of values of the kinds the fields hold.
class Inputs {
  public:
    Inputs(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return size_ > used_ ? data_[used_++] : 0; }

    float held() {
        float value = 0.0f;
        read(&value, sizeof value);
        return std::isfinite(value) ? value : 1.0f; // fields never hold a non-finite value
    }

    double field() {
        double value = 0.0;
        read(&value, sizeof value);
        return std::isfinite(value) ? value : 1.0;
    }

    // A number as a user types it: up to twelve digits and a power of ten from −50 to 50,
    // held as single precision holds it.
    calc::Typed<float> typed() {
        const int digits = 1 + byte() % 12;
        std::string text;
        for (int i = 0; i < digits; ++i)
            text += static_cast<char>('0' + byte() % 10);
        const long long exponent = static_cast<long long>(byte() % 101) - 50;
        const bool negative = byte() % 4 == 0;
        const calc::Decimal decimal = calc::Decimal::Make(negative, text, exponent);
        const std::string scientific =
            (negative ? "-" : "") + text + "e" + std::to_string(exponent);
        const float held = std::strtof(scientific.c_str(), nullptr);
        return {std::isfinite(held) ? held : 0.0f, decimal};
    }

    std::int16_t count() {
        std::int16_t value = 0;
        read(&value, sizeof value);
        return value;
    }

  private:
    void read(void* out, std::size_t bytes) {
        const std::size_t n = std::min(bytes, size_ - used_);
        std::memcpy(out, data_ + used_, n);
        used_ += n;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

// The exact solutions of a working, once completed: some, in increasing order, each with
// digits and a multiplicity, or none and the reason (or a whole family of periods).
void checkWorking(calc::Working& working) {
    if (!working.question || working.exact)
        std::abort(); // the press leaves the solving to later
    calc::CompleteExactly(working);
    if (!working.exact)
        std::abort();
    const calc::ExactSolution& exact = *working.exact;
    const bool family = exact.family != calc::WholeFamily::None;
    if (!exact.roots.empty() && exact.none != calc::NoSolution::None)
        std::abort();
    if (exact.roots.empty() && !family && exact.none == calc::NoSolution::None)
        std::abort();
    for (std::size_t i = 0; i < exact.roots.size(); ++i) {
        if (exact.roots[i].value.digits.empty() || exact.roots[i].multiplicity < 1)
            std::abort();
        if (!exact.roots[i].exact && exact.roots[i].value.digits.size() != 12)
            std::abort();
        if (i > 0 && !(exact.roots[i - 1].approximate <= exact.roots[i].approximate))
            std::abort();
    }
}

// The outcome of a computation and its working agree: the working holds the result it
// rounded, or why there is none.
void check(const calc::Computed& computed) {
    const calc::Outcome& outcome = computed.outcome;
    if (outcome.ok() != computed.working.result.has_value())
        std::abort();
    if (!outcome.ok() && (!computed.working.why || computed.working.reason != outcome.reason()))
        std::abort();
    if (!outcome.ok())
        return;
    const float value = outcome.value();
    if (!std::isfinite(value))
        std::abort();
    if (value != 0.0f && std::fabs(value) < std::numeric_limits<float>::min())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace calc;
    Inputs in(data, size);
    const auto interest = in.byte() % 2 ? Interest::Simple : Interest::Compound;
    switch (in.byte() % 23) {
    case 0:
        check(SingleSumFutureFactor(interest, in.held(), in.held()));
        break;
    case 1:
        check(SingleSumPresentFactor(interest, in.held(), in.held()));
        break;
    case 2:
        check(OrdinaryAnnuityFutureFactor(in.held(), in.held()));
        break;
    case 3:
        check(AnnuityDueFutureFactor(in.held(), in.held()));
        break;
    case 4:
        check(OrdinaryAnnuityPresentFactor(in.held(), in.held()));
        break;
    case 5:
        check(AnnuityDuePresentFactor(in.held(), in.held()));
        break;
    case 6:
        check(PerpetuityPresentFactor(in.held()));
        break;
    case 7:
        check(DeferredAnnuityPresentFactor(in.held(), in.held(), in.held()));
        break;
    case 8:
        check(ContinuousFutureFactor(in.held(), in.held()));
        break;
    case 9:
        check(ContinuousPresentFactor(in.held(), in.held()));
        break;
    case 10:
        check(EffectiveAnnualRate(in.held(), in.held()));
        break;
    case 11:
        check(NominalRate(in.held(), in.held()));
        break;
    case 12:
        check(SingleSumRate(in.held(), in.held(), in.held()));
        break;
    case 13:
        check(SingleSumPeriods(in.held(), in.held(), in.held()));
        break;
    case 14:
        check(SeriesPeriodsFromFutureValue(in.field(), in.field(), in.field()));
        break;
    case 15:
        check(SeriesPeriodsFromPresentValue(in.field(), in.field(), in.field()));
        break;
    case 16:
        check(EqualSeriesRateFromPresentValue(in.count(), in.held(), in.held()));
        break;
    case 17:
        check(EqualSeriesRateFromFutureValue(in.count(), in.held(), in.held()));
        break;
    case 18:
    case 19: {
        std::vector<float> amounts(1 + in.byte() % 20);
        for (float& amount : amounts)
            amount = in.held();
        const float target = in.held();
        check(in.byte() % 2 ? UnequalSeriesRateFromPresentValue(amounts, target)
                            : UnequalSeriesRateFromFutureValue(amounts, target));
        break;
    }
    case 20: {
        const std::int16_t periods = static_cast<std::int16_t>(in.count() % 400);
        Computed computed = in.byte() % 2
                                ? EqualSeriesRateFromPresentValue(periods, in.typed(), in.typed())
                                : EqualSeriesRateFromFutureValue(periods, in.typed(), in.typed());
        check(computed);
        checkWorking(computed.working);
        break;
    }
    case 21: {
        std::vector<Typed<float>> amounts;
        for (int i = 1 + in.byte() % 20; i > 0; --i)
            amounts.push_back(in.typed());
        const Typed<float> target = in.typed();
        Computed computed = in.byte() % 2 ? UnequalSeriesRateFromPresentValue(amounts, target)
                                          : UnequalSeriesRateFromFutureValue(amounts, target);
        check(computed);
        checkWorking(computed.working);
        break;
    }
    case 22: {
        const auto typedField = [&in] {
            const Typed<float> t = in.typed();
            return Typed<double>(t.value, t.typed);
        };
        Computed computed =
            in.byte() % 2 ? SeriesPeriodsFromFutureValue(typedField(), typedField(), typedField())
                          : SeriesPeriodsFromPresentValue(typedField(), typedField(), typedField());
        check(computed);
        checkWorking(computed.working);
        break;
    }
    }
    return 0;
}
