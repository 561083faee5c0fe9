// The exact solutions of unequal series over thousands of drawn cash flows, against a
// second method written here: Descartes' rule of signs with bisection (the Vincent–Collins–
// Akritas isolation) and exact bisection in rational arithmetic. Both must find the same
// number of rates above −100 %, and every printed digit must be right to within one unit
// of the last. A second draw builds cash flows from chosen rates, so that the printed
// solutions can be compared with them.
#include "calc/ExactSeriesRate.h"
#include "tests/support/RandomDraw.h"
#include "tests/support/TypedDecimal.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Int = boost::multiprecision::cpp_int;
using Rat = boost::multiprecision::cpp_rational;
using Coefficients = std::vector<Int>; // lowest power first

Rat RatOf(const calc::Decimal& d) {
    const Int digits(d.digits);
    const Int scale =
        boost::multiprecision::pow(Int(10), static_cast<unsigned>(std::llabs(d.exponent)));
    Rat value = d.exponent >= 0 ? Rat(digits * scale) : Rat(digits, scale);
    return d.negative ? Rat(-value) : value;
}

// A printed solution and one unit of its last digit, trailing zeros included.
std::pair<Rat, Rat> Printed(const calc::Decimal& d) {
    const Int scale =
        boost::multiprecision::pow(Int(10), static_cast<unsigned>(std::llabs(d.exponent)));
    return {RatOf(d), d.exponent >= 0 ? Rat(scale) : Rat(Int(1), scale)};
}

int Sign(const Coefficients& c, const Rat& x) {
    Rat value = 0;
    for (std::size_t k = c.size(); k-- > 0;)
        value = value * x + c[k];
    return value.sign();
}

int Variations(const Coefficients& c) {
    int changes = 0, last = 0;
    for (const Int& x : c) {
        if (x == 0)
            continue;
        if (last != 0 && x.sign() != last)
            ++changes;
        last = x.sign();
    }
    return changes;
}

// p(x + 1), by repeated synthetic division.
Coefficients ShiftedByOne(Coefficients c) {
    const std::size_t d = c.size() - 1;
    for (std::size_t i = 0; i < d; ++i)
        for (std::size_t j = d - 1; j + 1 > i; --j)
            c[j] += c[j + 1];
    return c;
}

// An upper bound of the roots of f in (0, 1) by Descartes' rule: the sign changes of
// (x + 1)^d f(1 / (x + 1)).
int DescartesBound(const Coefficients& f) {
    return Variations(ShiftedByOne(Coefficients(f.rbegin(), f.rend())));
}

// The roots of p in (0, ∞), each in an interval (low, high) that holds it alone: p(B x)
// on (0, 1) halved until Descartes' rule counts 0 or 1 in each part.
struct Isolation {
    std::vector<std::pair<Rat, Rat>> intervals;
    std::vector<Rat> exact;  // roots met at a point of halving
    bool unresolved = false; // a multiple root keeps the count above 1
};

void Isolate(const Coefficients& f, const Rat& low, const Rat& width, int depth, Isolation& out) {
    const int bound = DescartesBound(f);
    if (bound == 0)
        return;
    if (bound == 1) {
        out.intervals.push_back({low, low + width});
        return;
    }
    if (depth > 120) {
        out.unresolved = true;
        return;
    }
    // The left half: 2^d f(x / 2); the right half: that shifted by one.
    const std::size_t d = f.size() - 1;
    Coefficients left(f.size());
    for (std::size_t k = 0; k <= d; ++k)
        left[k] = f[k] << (d - k);
    Coefficients right = ShiftedByOne(left);
    const Rat half = width / 2;
    if (right[0] == 0) { // the middle is a root
        out.exact.push_back(low + half);
        right.erase(right.begin());
    }
    Isolate(left, low, half, depth + 1, out);
    Isolate(right, low + half, half, depth + 1, out);
}

// Every positive root of p, each as a rational interval narrower than 2^−90 of its value.
std::optional<std::vector<std::pair<Rat, Rat>>> RootsByDescartes(const Coefficients& p) {
    Int bound = 1;
    for (const Int& c : p)
        while (bound * abs(p.back()) <= abs(c))
            bound <<= 1;
    bound <<= 1;
    Coefficients scaled(p.size());
    for (std::size_t k = 0; k < p.size(); ++k)
        scaled[k] = p[k] * boost::multiprecision::pow(bound, static_cast<unsigned>(k));
    Isolation isolation;
    Isolate(scaled, 0, 1, 0, isolation);
    if (isolation.unresolved)
        return std::nullopt;
    std::vector<std::pair<Rat, Rat>> roots;
    for (const Rat& x : isolation.exact)
        roots.push_back({x * bound, x * bound});
    for (auto [low, high] : isolation.intervals) {
        low *= bound;
        high *= bound;
        const int lowSign = Sign(p, low);
        while (high - low > high / (Rat(Int(1) << 90))) {
            const Rat middle = (low + high) / 2;
            const int s = Sign(p, middle);
            if (s == 0) {
                low = high = middle;
                break;
            }
            (s == lowSign ? low : high) = middle;
        }
        roots.push_back({low, high});
    }
    return roots;
}

// The equation's polynomial: −PV + Σ a_j v^j, or −FV + Σ a_j u^(n − j + 1), in whole numbers.
Coefficients EquationOf(bool present, const std::vector<calc::Decimal>& amounts,
                        const calc::Decimal& value) {
    const std::size_t n = amounts.size();
    std::vector<Rat> c(n + 1);
    c[0] = -RatOf(value);
    for (std::size_t j = 1; j <= n; ++j)
        c[present ? j : n - j + 1] = RatOf(amounts[j - 1]);
    Int common = 1;
    for (const Rat& x : c)
        common = lcm(common, denominator(x));
    Coefficients whole;
    for (const Rat& x : c)
        whole.push_back(numerator(x) * (common / denominator(x)));
    while (whole.size() > 1 && whole.back() == 0)
        whole.pop_back();
    return whole;
}

// The rate in percent of a root: 100 (1 − v) / v, or 100 (u − 1).
Rat PercentOf(bool present, const Rat& x) {
    return present ? Rat(100 * (1 - x) / x) : Rat(100 * (x - 1));
}

std::string Describe(bool present, const std::vector<calc::Decimal>& amounts,
                     const calc::Decimal& value) {
    std::ostringstream s;
    s << (present ? "PV " : "FV ") << PlainDecimal(value) << " amounts";
    for (const calc::Decimal& a : amounts)
        s << " " << PlainDecimal(a);
    return s.str();
}

// A drawn cash flow: amounts with up to two decimals, now and then of the other sign.
calc::Decimal DrawAmount(RandomDraw& draw, double negativeChance) {
    const int cents = draw.integer(0, 2'000'000);
    return calc::Decimal::Make(draw.chance(negativeChance), std::to_string(cents), -2);
}

TEST(ExactSolutionDifferential, CountsAndDigitsAgreeWithDescartesIsolation) {
    RandomDraw draw(20261213);
    int compared = 0, severalRoots = 0;
    for (int k = 0; k < 1500; ++k) {
        const bool present = draw.chance(0.5);
        const double negativeChance = draw.chance(0.5) ? 0.0 : draw.uniform(0.1, 0.6);
        std::vector<calc::Decimal> amounts;
        const int n = draw.integer(1, 20);
        for (int j = 0; j < n; ++j)
            amounts.push_back(DrawAmount(draw, negativeChance));
        const calc::Decimal value = DrawAmount(draw, 0.0);
        if (value.isZero())
            continue;
        SCOPED_TRACE(Describe(present, amounts, value));
        const Coefficients p = EquationOf(present, amounts, value);
        const auto roots = RootsByDescartes(p);
        if (!roots)
            continue; // a multiple root: the table of named cases covers those
        const calc::ExactSolution exact = calc::ExactUnequalSeriesRate(
            present ? calc::SeriesTarget::PresentValue : calc::SeriesTarget::FutureValue, amounts,
            value);
        ASSERT_EQ(exact.roots.size(), roots->size());
        std::vector<std::pair<Rat, Rat>> rates;
        for (const auto& [low, high] : *roots) {
            Rat a = PercentOf(present, low), b = PercentOf(present, high);
            rates.push_back(a < b ? std::pair{a, b} : std::pair{b, a});
        }
        std::sort(rates.begin(), rates.end());
        for (std::size_t r = 0; r < rates.size(); ++r) {
            const auto [printed, unit] = Printed(exact.roots[r].value);
            EXPECT_LE(abs(printed - rates[r].first), unit) << exact.roots[r].value.digits;
            EXPECT_LE(abs(printed - rates[r].second), unit) << exact.roots[r].value.digits;
        }
        ++compared;
        severalRoots += rates.size() > 1;
    }
    EXPECT_GT(compared, 1400);
    EXPECT_GT(severalRoots, 50) << "the draw should reach cash flows with several rates";
}

// Cash flows whose future-value polynomial is K (u − u_1) … (u − u_m), the rates drawn with
// two decimals: every printed solution must be one of the drawn rates, exactly.
TEST(ExactSolutionDifferential, CashFlowsBuiltFromChosenRatesGiveThemBack) {
    RandomDraw draw(4217);
    for (int k = 0; k < 300; ++k) {
        const int m = draw.integer(1, 6);
        std::set<int> basisPoints; // rates in hundredths of a percent
        while (static_cast<int>(basisPoints.size()) < m)
            basisPoints.insert(draw.integer(-9000, 30000));
        // Σ c_k u^k = Π (u − u_r), u_r = 1 + r / 10000, times 10^(4m) to make it whole.
        std::vector<Int> c{1};
        for (int r : basisPoints) {
            std::vector<Int> next(c.size() + 1);
            for (std::size_t e = 0; e < c.size(); ++e) {
                next[e + 1] += c[e] * 10000;
                next[e] -= c[e] * (10000 + r);
            }
            c = next;
        }
        if (c[0] > 0) // the same roots with −FV below 0
            for (Int& x : c)
                x = -x;
        // −FV + Σ a_j u^(n − j + 1): FV = −c_0, a_j = c_(n − j + 1), the amounts to 4m decimals.
        const auto n = static_cast<int>(c.size()) - 1;
        std::vector<calc::Decimal> amounts;
        for (int j = 1; j <= n; ++j) {
            const Int& a = c[static_cast<std::size_t>(n - j + 1)];
            amounts.push_back(calc::Decimal::Make(a < 0, Int(abs(a)).str(), -4LL * m));
        }
        const Int fv = -c[0];
        const calc::Decimal value = calc::Decimal::Make(false, fv.str(), -4LL * m);
        SCOPED_TRACE(Describe(false, amounts, value));
        const calc::ExactSolution exact =
            calc::ExactUnequalSeriesRate(calc::SeriesTarget::FutureValue, amounts, value);
        std::vector<std::string> expected;
        for (int r : basisPoints)
            expected.push_back(
                PlainDecimal(calc::Decimal::Make(r < 0, std::to_string(std::abs(r)), -2)));
        std::vector<std::string> printed;
        for (const calc::ExactRoot& root : exact.roots) {
            EXPECT_TRUE(root.exact);
            printed.push_back(PlainDecimal(root.value));
        }
        EXPECT_EQ(printed, expected);
    }
}

} // namespace

namespace {

// k equal amounts against k times the amount: at i = 0 the series is the sum of its amounts,
// so 0 itself solves the equation; with every term of one sign the series is monotone in
// the rate, so it is the only solution. Drawn amounts of up to twelve digits, either sign.
TEST(ExactSolutionDifferential, EqualAmountsAgainstTheirSumSolveAtZero) {
    RandomDraw draw(2312);
    for (int k = 1; k <= 20; ++k) {
        for (const auto target :
             {calc::SeriesTarget::PresentValue, calc::SeriesTarget::FutureValue}) {
            for (int draws = 0; draws < 5; ++draws) {
                const Int digits(std::to_string(draw.integer(1, 999'999)) +
                                 std::to_string(draw.integer(0, 999'999)));
                const long long exponent = draw.integer(-12, 12);
                const bool negative = draw.chance(0.5);
                const calc::Decimal amount = calc::Decimal::Make(negative, digits.str(), exponent);
                const calc::Decimal sum =
                    calc::Decimal::Make(negative, Int(digits * k).str(), exponent);
                SCOPED_TRACE(std::to_string(k) + " × " + PlainDecimal(amount) + " = " +
                             PlainDecimal(sum));
                const calc::ExactSolution exact = calc::ExactUnequalSeriesRate(
                    target, std::vector<calc::Decimal>(static_cast<std::size_t>(k), amount), sum);
                ASSERT_EQ(exact.roots.size(), 1u);
                EXPECT_TRUE(exact.roots[0].exact);
                EXPECT_TRUE(exact.roots[0].value.isZero());
                EXPECT_EQ(exact.roots[0].multiplicity, 1);
            }
        }
    }
}

} // namespace
