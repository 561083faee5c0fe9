#include "table/FactorDigits.h"

#include "common/NumberText.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

using calc::FactorKind;

namespace {

using Integer = boost::multiprecision::cpp_int;
// 50 significant digits: a factor below 10^15 at ten decimals needs 25 of them right.
using Real = boost::multiprecision::cpp_bin_float_50;
using FinerReal = boost::multiprecision::cpp_bin_float_100;

// A rate counts in hundredths of a percent: i = rate / kRateScale.
constexpr int kRateScale = 10000;

// The relative error a factor computed in Real is taken to carry at most. Each step rounds
// by about 10^−50; a power over 1000 periods of a growth up to e^10 multiplies that by
// about 10^4, and the annuities' (1 + i)^n − 1 at most by another 10^4 (1 + i is at least
// 10^−4 away from 1). 10^−35 leaves a wide margin over that 10^−42.
const Real kRealError("1e-35");
const FinerReal kFinerError("1e-85");

bool IsContinuous(FactorKind kind) {
    return kind == FactorKind::ContinuousFuture || kind == FactorKind::ContinuousPresent;
}

// The powers of ten the cells use, computed once: up to 10^11 for the decimals and the
// mantissas, down to 10^−4400 for scaling a factor in exponent form (e^(1000% × 1000) is
// 8.8e+4342). Each entry is off by at most a few thousand roundings, far below kRealError.
template <class R> R PowerOfTen(int power) {
    static const std::vector<R> kPowers = [] {
        std::vector<R> powers(12);
        powers[0] = 1;
        for (std::size_t k = 1; k < powers.size(); ++k)
            powers[k] = powers[k - 1] * 10;
        return powers;
    }();
    static const std::vector<R> kInverses = [] {
        std::vector<R> inverses(4401);
        inverses[0] = 1;
        const R tenth = R(1) / 10;
        for (std::size_t k = 1; k < inverses.size(); ++k)
            inverses[k] = inverses[k - 1] * tenth;
        return inverses;
    }();
    if (power >= 0 && power < static_cast<int>(kPowers.size()))
        return kPowers[power];
    if (power < 0 && -power < static_cast<int>(kInverses.size()))
        return kInverses[-power];
    R result = 1;
    R base = 10;
    for (unsigned left = static_cast<unsigned>(std::abs(power)); left != 0; left >>= 1) {
        if (left & 1)
            result *= base;
        base *= base;
    }
    return power < 0 ? R(1 / result) : result;
}

Integer IntegerPowerOfTen(int power) {
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(power));
}

// A rounded factor in units of its last digit: below 10^15 to ten decimals, or a mantissa of
// eleven digits, so below 10^26.
using Units = unsigned __int128;

std::string DigitsOf(Units units) {
    char digits[40];
    char* first = std::end(digits);
    do {
        *--first = static_cast<char>('0' + static_cast<int>(units % 10));
        units /= 10;
    } while (units != 0);
    return std::string(first, std::end(digits));
}

// A whole number below 2^128 as one: in two halves, as Boost would convert it through text.
template <class R> Units UnitsOf(const R& whole) {
    const R high = floor(ldexp(whole, -64));
    const R low = whole - ldexp(high, 64);
    return (Units(static_cast<unsigned long long>(high)) << 64) |
           static_cast<unsigned long long>(low);
}

// A factor (never negative) in units of the last digit written, and whether and at which
// power of ten it is written in exponent form.
template <class R> struct Scaled {
    R units;
    bool exponentForm = false;
    int exponent = 0;
};

template <class R> Scaled<R> ScaledOf(const R& value, int decimals) {
    static const R kLargest(kLargestWrittenOut);
    if (value < kLargest)
        return {value * PowerOfTen<R>(decimals)};
    // 2^(binary − 1) ≤ value, so the estimate is the exponent or one below it.
    int binary = 0;
    frexp(value, &binary);
    int exponent = static_cast<int>(std::floor((binary - 1) * std::log10(2.0)));
    R mantissa = value * PowerOfTen<R>(decimals - exponent);
    if (mantissa >= PowerOfTen<R>(decimals + 1)) {
        ++exponent;
        mantissa /= 10;
    }
    return {mantissa, true, exponent};
}

// The text of a scaled factor rounded to the whole number of units given.
template <class R> std::string TextOf(const Scaled<R>& scaled, const R& whole, int decimals) {
    Units units = UnitsOf(whole);
    if (!scaled.exponentForm)
        return TableFixedText(DigitsOf(units), decimals);
    int exponent = scaled.exponent;
    if (units == UnitsOf(PowerOfTen<R>(decimals + 1))) { // 9.99996 is 1.0000e+1
        units /= 10;
        ++exponent;
    }
    return TableExponentText(DigitsOf(units), exponent);
}

// A factor rounded half up to decimals places, or in exponent form.
template <class R> std::string Written(const R& value, int decimals) {
    const Scaled<R> scaled = ScaledOf(value, decimals);
    return TextOf(scaled, R(floor(scaled.units + R(0.5))), decimals);
}

// The digits of a factor known to within a relative error, where every value in that
// interval is written the same: none where the interval holds a point at which the
// rounding goes up or the form changes to exponents. Near a power of ten either exponent
// gives the same text: 9.99999…e+k rounds up to 1.0000e+(k+1).
template <class R>
std::optional<std::string> CertainlyWritten(const R& value, const R& error, int decimals) {
    static const R kLargest(kLargestWrittenOut);
    static const R kHalf(0.5);
    const R slack = value * error;
    if (value - slack < kLargest && value + slack >= kLargest)
        return std::nullopt;
    const Scaled<R> scaled = ScaledOf(value, decimals);
    const R halfUp = scaled.units + kHalf;
    const R whole = floor(halfUp);
    const R margin = scaled.units * error;
    if (halfUp - whole <= margin || whole + 1 - halfUp <= margin)
        return std::nullopt;
    return TextOf(scaled, whole, decimals);
}

// The future factors grow with the periods, the present ones shrink: each is built on the
// power (1 + i)^n or e^(rn) for the one, (1 + i)^−n or e^(−rn) for the other.
int Direction(FactorKind kind) {
    switch (kind) {
    case FactorKind::SingleSumFuture:
    case FactorKind::AnnuityFuture:
    case FactorKind::ContinuousFuture:
        return 1;
    default:
        return -1;
    }
}

template <class R> R RateOf(int rate) {
    return R(rate) / kRateScale;
}

// 1 / i, by which the annuities multiply rather than divide.
template <class R> R InverseRateOf(int rate) {
    return rate == 0 ? R(0) : R(R(kRateScale) / rate);
}

// The power the factor is built on over periods, as exp(±n · ln(1 + i)) or e^(±rn).
template <class R> R PowerOf(FactorKind kind, int rate, int periods) {
    if (periods == 0)
        return 1;
    const R fraction = RateOf<R>(rate);
    const R exponent =
        R(Direction(kind) * periods) * (IsContinuous(kind) ? fraction : R(log1p(fraction)));
    return exp(exponent);
}

// The factor from its power: the power itself, or the annuities' [(1 + i)^n − 1] / i and
// [1 − (1 + i)^−n] / i, which are n where i is 0.
template <class R>
R FactorOfPower(FactorKind kind, const R& power, const R& inverseRate, int periods) {
    if (kind == FactorKind::AnnuityFuture || kind == FactorKind::AnnuityPresent) {
        if (inverseRate == 0)
            return periods;
        return R(Direction(kind) * (power - 1)) * inverseRate;
    }
    return power;
}

template <class R> R CellValue(FactorKind kind, int rate, int periods) {
    return FactorOfPower(kind, PowerOf<R>(kind, rate, periods), InverseRateOf<R>(rate), periods);
}

// The factors with 1 + i = (10000 + rate) / 10000 as exact fractions.
struct Fraction {
    Integer numerator;
    Integer denominator;
};

Fraction ExactFactor(FactorKind kind, int rate, int periods) {
    const Integer scale = kRateScale;
    const Integer grown = boost::multiprecision::pow(scale + rate, static_cast<unsigned>(periods));
    const Integer start = boost::multiprecision::pow(scale, static_cast<unsigned>(periods));
    Fraction f;
    switch (kind) {
    case FactorKind::SingleSumFuture:
        f = {grown, start};
        break;
    case FactorKind::SingleSumPresent:
        f = {start, grown};
        break;
    case FactorKind::AnnuityFuture:
        f = rate == 0 ? Fraction{periods, 1} : Fraction{(grown - start) * scale, start * rate};
        break;
    default:
        f = rate == 0 ? Fraction{periods, 1} : Fraction{(grown - start) * scale, grown * rate};
        break;
    }
    if (f.denominator < 0)
        f = {-f.numerator, -f.denominator};
    return f;
}

std::string WrittenExactly(const Fraction& f, int decimals) {
    const Integer& p = f.numerator;
    const Integer& q = f.denominator;
    if (p < IntegerPowerOfTen(15) * q)
        return TableFixedText(Integer((2 * p * IntegerPowerOfTen(decimals) + q) / (2 * q)).str(),
                         decimals);
    int exponent = static_cast<int>(Integer(p / q).str().size()) - 1;
    const Integer unit = IntegerPowerOfTen(exponent - decimals);
    Integer rounded = (2 * p + q * unit) / (2 * q * unit);
    if (rounded == IntegerPowerOfTen(decimals + 1)) {
        rounded /= 10;
        ++exponent;
    }
    return TableExponentText(rounded.str(), exponent);
}

// A factor whose 50-digit value lies too close to half a unit of its last place: the
// discrete factors are fractions and are written exactly (ties such as 1.005 to two
// decimals are common among them); e^(rn) is never a tie, and 100 digits settle it.
std::string Settled(FactorKind kind, int rate, int periods, int decimals) {
    if (!IsContinuous(kind))
        return WrittenExactly(ExactFactor(kind, rate, periods), decimals);
    const FinerReal value = CellValue<FinerReal>(kind, rate, periods);
    if (std::optional<std::string> text = CertainlyWritten(value, kFinerError, decimals))
        return *text;
    return Written(value, decimals);
}

constexpr const char* kNoValue = "—";

} // namespace

std::string FactorDigits(FactorKind kind, int rate, int periods, int decimals) {
    if (rate <= -kRateScale)
        return kNoValue;
    const Real value = CellValue<Real>(kind, rate, periods);
    if (std::optional<std::string> text = CertainlyWritten(value, kRealError, decimals))
        return *text;
    return Settled(kind, rate, periods, decimals);
}

struct FactorRowDigits::Column {
    int rate;
    Real inverseRate; // 1 / i
    Real step;        // the power over one row's periods
    Real power;       // the power at the current periods
};

FactorRowDigits::FactorRowDigits(FactorKind kind, const std::vector<int>& rates, int firstPeriods,
                                 int periodStep, int decimals)
    : kind_(kind), periods_(firstPeriods), periodStep_(periodStep), decimals_(decimals),
      row_(rates.size()) {
    columns_.reserve(rates.size());
    for (int rate : rates) {
        if (rate <= -kRateScale) { // no factor: never computed
            columns_.push_back({rate, 0, 0, 0});
            continue;
        }
        columns_.push_back({rate, InverseRateOf<Real>(rate), PowerOf<Real>(kind, rate, periodStep),
                            PowerOf<Real>(kind, rate, firstPeriods)});
    }
}

FactorRowDigits::~FactorRowDigits() = default;

const std::vector<std::string>& FactorRowDigits::next() {
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        Column& column = columns_[c];
        if (column.rate <= -kRateScale) {
            row_[c] = kNoValue;
            continue;
        }
        const Real value = FactorOfPower(kind_, column.power, column.inverseRate, periods_);
        std::optional<std::string> text = CertainlyWritten(value, kRealError, decimals_);
        row_[c] = text ? std::move(*text) : Settled(kind_, column.rate, periods_, decimals_);
        column.power *= column.step;
    }
    periods_ += periodStep_;
    return row_;
}
