#include "calc/CertainRoot.h"

namespace calc::exact {

namespace {

// The root met exactly at x: as written where it is a short decimal.
CertainRoot MetAt(const Rational& x) {
    if (std::optional<Decimal> d = ShortDecimalOf(x, kPrintedDigits))
        return {*d, true, x, x};
    return {RoundedToDigits(x, kPrintedDigits), false, x, x};
}

// A point inside (low, high) to split at: the middle, or where the ends lie many powers of
// two apart on one side of 0, the geometric middle, so that both ends close in quickly.
Rational SplitPoint(const Rational& low, const Rational& high) {
    if (low < 0 && high > 0)
        return Rational(0);
    const bool negative = high <= 0;
    const Rational a = negative ? Rational(-high) : low, b = negative ? Rational(-low) : high;
    Rational m = (a + b) / 2;
    if (a == 0) {
        m = b / (Integer(1) << 64); // towards 0, many powers of two at a step
    } else if (b > 4 * a) {
        using boost::multiprecision::msb;
        const auto log2 = [](const Rational& x) {
            return static_cast<long long>(msb(numerator(x))) -
                   static_cast<long long>(msb(denominator(x)));
        };
        const long long power = (log2(a) + log2(b)) / 2;
        const Rational p =
            power >= 0 ? Rational(Integer(1) << power) : Rational(Integer(1), Integer(1) << -power);
        if (a < p && p < b)
            m = p;
    }
    return negative ? Rational(-m) : m;
}

// Keeps the part of the bracket where the sign changes, given the sign s at x inside it.
void Keep(Bracket& b, const Rational& x, int s) {
    if (s == b.lowSign) {
        b.low = x;
        b.lowSign = s;
    } else {
        b.high = x;
        b.highSign = s;
    }
}

} // namespace

CertainRoot CertainRootIn(Bracket b, const Real& estimate, const SignFunction& sign,
                          const Stop& stop) {
    if (b.lowSign == 0)
        return MetAt(b.low);
    if (b.highSign == 0)
        return MetAt(b.high);
    Rational centre = RationalOf(estimate);
    for (;;) {
        stop.check();
        if (b.low == b.high)
            return MetAt(b.low);
        if (!(b.low < centre && centre < b.high))
            centre = SplitPoint(b.low, b.high);
        if (centre == 0) {
            const int s = sign(centre);
            if (s == 0)
                return MetAt(centre);
            Keep(b, centre, s);
            centre = SplitPoint(b.low, b.high);
            continue;
        }
        const Decimal rounded = RoundedToDigits(centre, kPrintedDigits);
        const Rational value = RationalOf(rounded), unit = UnitOfLastDigit(rounded);
        const Rational low = std::max<Rational>(value - unit, b.low),
                       high = std::min<Rational>(value + unit, b.high);
        const int lowSign = low == b.low ? b.lowSign : sign(low);
        if (lowSign == 0)
            return MetAt(low);
        const int highSign = high == b.high ? b.highSign : sign(high);
        if (highSign == 0)
            return MetAt(high);
        if (lowSign != highSign) {
            // Confirmed. A shorter rounding of the centre may be the root itself.
            for (int count = 1; count < kPrintedDigits; ++count) {
                stop.check();
                const Decimal shorter = RoundedToDigits(centre, count);
                const Rational x = RationalOf(shorter);
                if (low <= x && x <= high && sign(x) == 0)
                    return MetAt(x);
            }
            if (sign(value) == 0)
                return MetAt(value);
            return {rounded, false, low, high};
        }
        // The root lies outside value ± one unit: keep the side where it lies and go on from
        // the middle of what is left.
        if (lowSign == b.lowSign) {
            b.low = high;
            b.lowSign = highSign;
        } else {
            b.high = low;
            b.highSign = lowSign;
        }
        centre = SplitPoint(b.low, b.high);
    }
}

} // namespace calc::exact

namespace calc::exact {

Bracket BracketAround(const Rational& estimate, int leftSign, const SignFunction& sign,
                      const std::optional<Rational>& lowest, const Stop& stop) {
    Rational centre = estimate;
    if (lowest && centre <= *lowest)
        centre = *lowest + 1;
    // Far below the estimate's own rounding, however small the root.
    const Rational size = centre < 0 ? Rational(-centre) : centre;
    const Integer tenToThe40 = boost::multiprecision::pow(Integer(10), 40u);
    const Integer tenToThe8 = boost::multiprecision::pow(Integer(10), 8u);
    Rational radius =
        std::max<Rational>(size / tenToThe40, Rational(Integer(1), Integer(1) << 1400));
    for (;;) {
        stop.check();
        Rational low = centre - radius;
        if (lowest && low <= *lowest)
            low = *lowest + (centre - *lowest) / (Integer(1) << 32);
        const Rational high = centre + radius;
        const int lowSign = sign(low);
        if (lowSign == 0)
            return {low, low, 0, 0};
        const int highSign = sign(high);
        if (highSign == 0)
            return {high, high, 0, 0};
        if (lowSign == leftSign && highSign == -leftSign)
            return {low, high, lowSign, highSign};
        // The root lies beyond one end: move there and look wider.
        centre = lowSign != leftSign ? low : high;
        radius = std::max<Rational>(radius * tenToThe8,
                                    (centre < 0 ? Rational(-centre) : centre) / 1000);
    }
}

} // namespace calc::exact
