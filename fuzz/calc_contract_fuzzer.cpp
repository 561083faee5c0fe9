// Arbitrary held inputs to every computation: each answers a finite value that single
// precision holds to its 7 digits (or 0), or a reason, and never crashes or hangs.
#include "calc/AnnuityFactors.h"
#include "calc/ContinuousFactors.h"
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

void check(const calc::Outcome& outcome) {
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
    switch (in.byte() % 20) {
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
    }
    return 0;
}
