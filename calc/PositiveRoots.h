#pragma once

// The real roots of a polynomial with integer coefficients that lie above 0: counted
// exactly by a Sturm sequence, each isolated in an interval that holds it alone, then
// narrowed by Boost.Math's TOMS 748 solver and confirmed by exact signs at both ends.

#include "calc/ExactNumbers.h"
#include "calc/Stop.h"

#include <boost/math/tools/polynomial.hpp>
#include <vector>

namespace calc::exact {

using Polynomial = boost::math::tools::polynomial<Integer>;

struct PositiveRoot {
    // The root lies in [low, high]; the two are equal where the root was met exactly.
    Rational low;
    Rational high;
    // 1 for a simple root; 2 or more where the curve touches (or flattens through) zero.
    int multiplicity = 1;
};

// Every distinct root of p in (0, ∞), or in (0, below) where `below` is given, in increasing
// order, each narrowed to a relative width far below 10^−40. p must not be the zero
// polynomial. The stop is looked at in every step that may take long. Where squareFree is given, it
// receives p without its roots at 0 divided by gcd(p, p′): the same roots, each
// simple, so that it changes sign at every one.
std::vector<PositiveRoot> PositiveRoots(const Polynomial& p,
                                        const std::optional<Rational>& below = std::nullopt,
                                        const Stop& stop = {}, Polynomial* squareFree = nullptr);

// p′, the derivative of p.
Polynomial Derivative(const Polynomial& p);

// The sign of p(x), exactly: −1, 0 or +1. The stop is looked at first.
int SignAt(const Polynomial& p, const Rational& x, const Stop& stop = {});

// p(x) in 100-digit arithmetic.
Real ValueAt(const Polynomial& p, const Real& x);

} // namespace calc::exact
