#include "calc/ExactRoot.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

namespace calc {

namespace {

// A side of g: +1 or −1, 0 at a root, and nothing where g has no value. An infinity
// still has a side.
int Side(double y) {
    if (std::isnan(y))
        return 2;
    return (y > 0.0) - (y < 0.0);
}

// The root of g in [a, b], where g(a) and g(b) lie on opposite sides.
double SolveBracket(const std::function<double(double)>& g, double a, double b, double ga,
                    double gb) {
    // The solver interpolates, so both ends need finite values: an infinite end is moved
    // towards the other, keeping the change of sign inside.
    for (int j = 0; j < 200 && !(std::isfinite(ga) && std::isfinite(gb)); ++j) {
        const double m = a + (b - a) / 2;
        const double gm = g(m);
        if (m == a || m == b)
            break;
        if (Side(gm) == 0)
            return m;
        if (Side(gm) == Side(ga))
            a = m, ga = gm;
        else
            b = m, gb = gm;
    }
    if (!std::isfinite(ga) || !std::isfinite(gb))
        return a + (b - a) / 2;
    if (a > b) {
        std::swap(a, b);
        std::swap(ga, gb);
    }
    std::uintmax_t iterations = 200;
    const auto bracket = boost::math::tools::toms748_solve(
        g, a, b, ga, gb,
        boost::math::tools::eps_tolerance<double>(std::numeric_limits<double>::digits - 2),
        iterations);
    return bracket.first + (bracket.second - bracket.first) / 2;
}

} // namespace

std::optional<double> RootNear(const std::function<double(double)>& g, double x1, double x2,
                               double lowest) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (x1 <= lowest)
        x1 = lowest + (x2 - lowest) / 2;
    const double g1 = g(x1), g2 = g(x2);
    if (Side(g1) == 0)
        return x1;
    if (Side(g2) == 0)
        return x2;
    if (Side(g1) != 2 && Side(g2) != 2 && Side(g1) != Side(g2))
        return SolveBracket(g, x1, x2, g1, g2);

    // Outwards on both sides, one widening each in turn.
    double below = x1, gBelow = g1, above = x2, gAbove = g2, step = 1.0;
    bool belowOpen = Side(g1) != 2, aboveOpen = Side(g2) != 2;
    for (int j = 0; j < 1100 && (belowOpen || aboveOpen); ++j, step *= 2) {
        if (belowOpen) {
            double next = below - step;
            if (next <= lowest)
                next = lowest + (below - lowest) / 2;
            const double gNext = g(next);
            if (next == below || Side(gNext) == 2)
                belowOpen = false;
            else if (Side(gNext) == 0)
                return next;
            else if (Side(gNext) != Side(gBelow))
                return SolveBracket(g, next, below, gNext, gBelow);
            else
                below = next, gBelow = gNext;
        }
        if (aboveOpen) {
            const double next = above + step;
            const double gNext = g(next);
            if (!std::isfinite(next) || Side(gNext) == 2)
                aboveOpen = false;
            else if (Side(gNext) == 0)
                return next;
            else if (Side(gNext) != Side(gAbove))
                return SolveBracket(g, above, next, gAbove, gNext);
            else
                above = next, gAbove = gNext;
        }
    }
    return std::nullopt;
}

} // namespace calc
