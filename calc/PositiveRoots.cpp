#include "calc/PositiveRoots.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <cstdint>
#include <stdexcept>

namespace calc::exact {

namespace {

using boost::multiprecision::abs;

int Degree(const Polynomial& p) {
    return p ? static_cast<int>(p.degree()) : -1;
}

// p divided by the greatest common divisor of its coefficients, its signs kept.
Polynomial Primitive(const Polynomial& p, const Stop& stop) {
    Integer content = 0;
    for (const Integer& c : p.data()) {
        stop.check();
        content = gcd(content, abs(c));
    }
    if (content == 0 || content == 1)
        return p;
    std::vector<Integer> c(p.data().begin(), p.data().end());
    for (Integer& x : c) {
        stop.check();
        x /= content;
    }
    return Polynomial(c.begin(), c.end());
}

// p with every coefficient divided by d, which divides them all. Each division of numbers of
// thousands of digits takes its time: the stop is looked at before each.
Polynomial DividedExactly(const Polynomial& p, const Integer& d, const Stop& stop) {
    std::vector<Integer> c(p.data().begin(), p.data().end());
    for (Integer& x : c) {
        stop.check();
        Integer quotient, remainder;
        divide_qr(x, d, quotient, remainder);
        if (remainder != 0)
            return Primitive(p, stop); // cannot happen; the primitive part serves as well
        x = std::move(quotient);
    }
    return Polynomial(c.begin(), c.end());
}

// Knuth's pseudo-division (Algorithm R), as Boost.Math's quotient_remainder does it for whole
// coefficients: lc(v)^(m − n + 1) u = q v + r. Each step multiplies every coefficient left,
// numbers of thousands of digits in a long Sturm sequence, so the stop is looked at before
// each. The quotient is made only where asked for.
Polynomial PseudoRemainder(const Polynomial& dividend, const Polynomial& divisor, const Stop& stop,
                           Polynomial* quotient = nullptr) {
    if (dividend.size() < divisor.size()) {
        if (quotient)
            *quotient = Polynomial();
        return dividend;
    }
    std::vector<Integer> u(dividend.data().begin(), dividend.data().end());
    const std::vector<Integer>& v = divisor.data();
    const std::size_t m = u.size() - 1, n = v.size() - 1;
    std::vector<Integer> q(quotient ? m - n + 1 : 0);
    std::size_t k = m - n;
    do {
        stop.check();
        if (quotient)
            q[k] = u[n + k] * boost::multiprecision::pow(v[n], static_cast<unsigned>(k));
        for (std::size_t j = n + k; j-- > 0;) {
            u[j] *= v[n];
            if (j >= k)
                u[j] -= u[n + k] * v[j - k];
        }
    } while (k-- != 0);
    if (quotient)
        *quotient = Polynomial(q.begin(), q.end());
    return Polynomial(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(n));
}

// A polynomial kept with its coefficients also as 100-digit floats: most signs are read from
// the floats, with a bound on their rounding, and only the doubtful ones exactly.
class Evaluable {
  public:
    Evaluable(Polynomial p, const Stop& stop) : p_(std::move(p)) {
        stop.check();
        for (const Integer& c : p_.data()) {
            real_.push_back(RealOf(c));
            size_.push_back(abs(real_.back()));
        }
    }

    const Polynomial& polynomial() const { return p_; }
    int degree() const { return Degree(p_); }

    int signAt(const Rational& x, const Real& xReal, const Stop& stop) const {
        Real value = 0, scale = 0;
        const Real xSize = abs(xReal);
        for (std::size_t k = real_.size(); k-- > 0;) {
            value = value * xReal + real_[k];
            scale = scale * xSize + size_[k];
        }
        // Horner's rule in floats, with x itself rounded, is off by at most about
        // 2(d + 1) roundings of the sum of the absolute terms.
        const Real bound =
            scale * Real(4 * (real_.size() + 2)) * std::numeric_limits<Real>::epsilon();
        if (abs(value) > bound)
            return value.sign();
        return SignAt(p_, x, stop);
    }

    Real valueAt(const Real& x) const {
        Real value = 0;
        for (std::size_t k = real_.size(); k-- > 0;)
            value = value * x + real_[k];
        return value;
    }

  private:
    Polynomial p_;
    std::vector<Real> real_;
    std::vector<Real> size_;
};

// The Sturm sequence of p: p, p′, then the negated remainders. Its sign changes at a point
// x count p's distinct roots above x, whether or not p has multiple roots. The remainders
// are taken from the subresultant sequence, which divides out the factors that pseudo-
// division brings in and so keeps the coefficients small; each is given the sign of the
// true negated remainder. The last member is the greatest common divisor of p and p′.
class SturmSequence {
  public:
    SturmSequence(const Polynomial& p, const Stop& stop) {
        chain_.emplace_back(p, stop);
        if (Degree(p) < 1)
            return;
        chain_.emplace_back(Derivative(p), stop);
        Integer g = 1, h = 1;
        while (chain_.back().degree() > 0) {
            const Polynomial& u = chain_[chain_.size() - 2].polynomial();
            const Polynomial& v = chain_.back().polynomial();
            const int delta = Degree(u) - Degree(v);
            // lc(v)^(δ + 1) × the remainder of u by v.
            Polynomial r = PseudoRemainder(u, v, stop);
            if (!r)
                break;
            const Integer lead = v.data().back();
            if (!(lead.sign() < 0 && (delta + 1) % 2 == 1))
                r = -r;
            if (r.degree() == 0) {
                // A constant ends the sequence, and only its sign counts; dividing out its
                // tens of thousands of digits would be the longest step of all.
                chain_.emplace_back(Polynomial(Integer(r[0].sign())), stop);
                break;
            }
            const auto power = static_cast<unsigned>(delta);
            r = DividedExactly(r, g * boost::multiprecision::pow(h, power), stop);
            g = abs(lead);
            h = delta <= 1 ? Integer(boost::multiprecision::pow(g, power) *
                                     boost::multiprecision::pow(h, 1 - power))
                           : Integer(boost::multiprecision::pow(g, power) /
                                     boost::multiprecision::pow(h, power - 1));
            chain_.emplace_back(std::move(r), stop);
        }
    }

    int changesAt(const Rational& x, const Stop& stop) const {
        const Real xReal = RealOf(x);
        int changes = 0, last = 0;
        for (const Evaluable& p : chain_) {
            stop.check();
            const int s = p.signAt(x, xReal, stop);
            if (s == 0)
                continue;
            if (last != 0 && s != last)
                ++changes;
            last = s;
        }
        return changes;
    }

    // The distinct roots in (a, b].
    int rootsIn(const Rational& a, const Rational& b, const Stop& stop) const {
        return changesAt(a, stop) - changesAt(b, stop);
    }

    // gcd(p, p′) up to a constant: of degree 0 exactly when p has no multiple root.
    const Polynomial& common() const { return chain_.back().polynomial(); }

  private:
    std::vector<Evaluable> chain_;
};

// The least power of two 2^e, e ≥ 0, above 1 + most / unit (unit > 0): found from the bit
// lengths and settled in whole numbers, without a fraction whose reduction by its greatest
// common divisor would take long for coefficients of thousands of digits.
Integer PowerOfTwoAbove(const Integer& most, const Integer& unit) {
    const Integer sum = most + unit;
    // 2^(e − 1) unit < 2^msb(sum) ≤ sum at this e, so no smaller e does; a step or two up
    // settles it.
    long long e = std::max<long long>(0, static_cast<long long>(msb(sum)) -
                                             static_cast<long long>(msb(unit)));
    while (Integer(unit << static_cast<unsigned>(e)) <= sum)
        ++e;
    return Integer(1) << static_cast<unsigned>(e);
}

// The largest |c_k| over k in [from, to).
Integer LargestCoefficient(const Polynomial& p, std::size_t from, std::size_t to) {
    Integer most = 0;
    for (std::size_t k = from; k < to; ++k)
        most = std::max(most, Integer(abs(p[k])));
    return most;
}

// Above every root: 1 + max |c_k / c_d| (Cauchy's bound), rounded up to a power of two.
Rational UpperBound(const Polynomial& p) {
    return Rational(PowerOfTwoAbove(LargestCoefficient(p, 0, p.size() - 1), abs(p.data().back())));
}

// Below every positive root: the reciprocal of the upper bound of the reversed polynomial,
// 1 / (1 + max |c_k / c_0|), rounded down to a power of two. p(0) must not be 0.
Rational LowerBound(const Polynomial& p) {
    return Rational(Integer(1), PowerOfTwoAbove(LargestCoefficient(p, 1, p.size()), abs(p[0])));
}

// The middle of (a, b), where 0 < a < b: the arithmetic middle, or across many powers of
// two the geometric one, a power of two, so that far-flung bounds close in quickly.
Rational Middle(const Rational& a, const Rational& b) {
    if (b <= 4 * a)
        return (a + b) / 2;
    const auto log2 = [](const Rational& x) {
        return static_cast<long long>(msb(numerator(x))) -
               static_cast<long long>(msb(denominator(x)));
    };
    const long long power = (log2(a) + log2(b)) / 2;
    const Rational m =
        power >= 0 ? Rational(Integer(1) << power) : Rational(Integer(1), Integer(1) << -power);
    return a < m && m < b ? m : (a + b) / 2;
}

// A point between a and b that is not a root of p: the middle, or near it.
Rational SplitPoint(const Polynomial& p, const Rational& a, const Rational& b, const Stop& stop) {
    const Rational middle = Middle(a, b);
    if (SignAt(p, middle, stop) != 0)
        return middle;
    for (unsigned k = 2;; ++k) {
        // 3/4, 5/8, 9/16, … of the way: distinct points, so at most deg p of them are roots.
        const Rational m = a + (b - a) * Rational((Integer(1) << (k - 1)) + 1, Integer(1) << k);
        if (SignAt(p, m, stop) != 0)
            return m;
    }
}

struct Isolated {
    Rational low, high; // the one root lies in (low, high]
};

std::vector<Isolated> Isolate(const Polynomial& p, const SturmSequence& sturm,
                              const std::optional<Rational>& below, const Stop& stop) {
    std::vector<Isolated> isolated;
    struct Pending {
        Rational low, high;
        int count;
    };
    // Every positive root lies in (bottom, top], and neither end is a root.
    const Rational bottom = LowerBound(p);
    const Rational top = below ? std::min(*below, UpperBound(p)) : UpperBound(p);
    if (top <= bottom)
        return isolated;
    std::vector<Pending> pending{{bottom, top, sturm.rootsIn(bottom, top, stop)}};
    while (!pending.empty()) {
        stop.check();
        Pending interval = pending.back();
        pending.pop_back();
        if (interval.count == 0)
            continue;
        if (interval.count == 1) {
            isolated.push_back({interval.low, interval.high});
            continue;
        }
        const Rational m = SplitPoint(p, interval.low, interval.high, stop);
        const int under = sturm.rootsIn(interval.low, m, stop);
        pending.push_back({m, interval.high, interval.count - under});
        pending.push_back({interval.low, m, under});
    }
    std::sort(isolated.begin(), isolated.end(),
              [](const Isolated& x, const Isolated& y) { return x.low < y.low; });
    return isolated;
}

// How often the one root of p in (low, high] divides p: once more for each derivative of
// p that vanishes there too, counted through gcd(p, p′).
int Multiplicity(const SturmSequence& sturm, const Isolated& at, const Stop& stop) {
    const Polynomial& common = sturm.common();
    if (Degree(common) < 1)
        return 1;
    const SturmSequence inner(common, stop);
    if (inner.rootsIn(at.low, at.high, stop) == 0)
        return 1;
    return 1 + Multiplicity(inner, at, stop);
}

// Halves [low, high] around the one sign change of p until its width is below `width`.
void Bisect(const Evaluable& p, Rational& low, Rational& high, const Rational& width,
            const Stop& stop) {
    const int lowSign = p.signAt(low, RealOf(low), stop);
    while (high - low > width) {
        stop.check();
        const Rational m = (low + high) / 2;
        const int s = p.signAt(m, RealOf(m), stop);
        if (s == 0) {
            low = high = m;
            return;
        }
        (s == lowSign ? low : high) = m;
    }
}

// Narrows the root of p in (low, high], where p changes sign, to a relative width below
// 10^−60: TOMS 748 in 100-digit arithmetic, then the signs at both ends confirmed. Where
// rounding misleads the solver, exact bisection does the work.
void Narrow(const Evaluable& p, Rational& low, Rational& high, const Stop& stop) {
    const int lowSign = p.signAt(low, RealOf(low), stop);
    // First across the powers of two, where the solver would creep.
    while (high > 4 * low) {
        stop.check();
        const Rational m = Middle(low, high);
        const int s = p.signAt(m, RealOf(m), stop);
        if (s == 0) {
            low = high = m;
            return;
        }
        (s == lowSign ? low : high) = m;
    }
    const auto f = [&p](const Real& x) { return p.valueAt(x); };
    for (int attempt = 0; attempt < 3; ++attempt) {
        stop.check();
        try {
            std::uintmax_t iterations = 200;
            const auto bracket = boost::math::tools::toms748_solve(
                f, RealOf(low), RealOf(high),
                boost::math::tools::eps_tolerance<Real>(std::numeric_limits<Real>::digits - 20),
                iterations);
            const Real middle = (bracket.first + bracket.second) / 2;
            const Real slack = std::max<Real>(bracket.second - bracket.first, abs(middle) * 1e-75);
            const Rational a = std::max(low, RationalOf(Real(middle - slack)));
            const Rational b = std::min(high, RationalOf(Real(middle + slack)));
            const int sa = p.signAt(a, RealOf(a), stop), sb = p.signAt(b, RealOf(b), stop);
            if (sa == 0 || sb == 0) {
                low = high = sa == 0 ? a : b;
                return;
            }
            if (sa == lowSign && sb != lowSign) {
                low = a;
                high = b;
                return;
            }
        } catch (const std::exception&) {
            // The rounded values showed no change of sign: bisect exactly, then try again.
        }
        Bisect(p, low, high, (high - low) / 256, stop);
        if (low == high)
            return;
    }
    Bisect(p, low, high, high * Rational(1, Integer(1) << 240), stop);
}

} // namespace

Polynomial Derivative(const Polynomial& p) {
    std::vector<Integer> c;
    for (std::size_t k = 1; k < p.size(); ++k)
        c.push_back(p[k] * static_cast<unsigned>(k));
    return Polynomial(c.begin(), c.end());
}

int SignAt(const Polynomial& p, const Rational& x, const Stop& stop) {
    stop.check();
    // p(a/b) × b^d = Σ c_k a^k b^(d − k), by Horner's rule.
    const Integer a = numerator(x);
    const Integer b = denominator(x);
    if (!p)
        return 0;
    Integer value = p.data().back();
    Integer bPower = 1;
    for (std::size_t k = p.size() - 1; k-- > 0;) {
        bPower *= b;
        value = value * a + p[k] * bPower;
    }
    return value.sign();
}

Real ValueAt(const Polynomial& p, const Real& x) {
    Real value = 0;
    for (std::size_t k = p.size(); k-- > 0;)
        value = value * x + RealOf(p[k]);
    return value;
}

std::vector<PositiveRoot> PositiveRoots(const Polynomial& p, const std::optional<Rational>& below,
                                        const Stop& stop, Polynomial* squareFree) {
    std::vector<PositiveRoot> roots;
    // Roots at 0 lie outside the range; dividing them out leaves the others.
    std::size_t lowest = 0;
    while (lowest < p.size() && p[lowest] == 0)
        ++lowest;
    if (lowest >= p.size())
        throw std::invalid_argument("the zero polynomial has every number as a root");
    const Polynomial shifted = Primitive(
        Polynomial(p.data().begin() + static_cast<std::ptrdiff_t>(lowest), p.data().end()), stop);
    if (Degree(shifted) < 1) {
        if (squareFree)
            *squareFree = shifted;
        return roots;
    }
    const SturmSequence sturm(shifted, stop);
    // Where p has multiple roots, p / gcd(p, p′) has the same roots, each simple, so that it
    // changes sign at every one of them.
    const Polynomial& common = sturm.common();
    Polynomial simple = shifted;
    if (Degree(common) >= 1) {
        PseudoRemainder(shifted, common, stop, &simple);
        simple = Primitive(simple, stop);
    }
    const Evaluable changesSign(std::move(simple), stop);
    if (squareFree)
        *squareFree = changesSign.polynomial();
    for (const Isolated& at : Isolate(shifted, sturm, below, stop)) {
        PositiveRoot root{at.low, at.high, Multiplicity(sturm, at, stop)};
        Narrow(changesSign, root.low, root.high, stop);
        roots.push_back(std::move(root));
    }
    return roots;
}

} // namespace calc::exact
