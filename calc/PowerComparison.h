#pragma once

#include "calc/ExactNumbers.h"
#include "calc/Stop.h"

namespace calc::exact {

// The sign of a^p − b^q, for positive fractions a and b and whole exponents p and q of any
// sign, decided exactly however large the powers: equality is settled on the integers
// themselves (a^p = b^q only where both are powers of one fraction), and any other case by
// bounds of both powers in binary floating point rounded outwards, made finer until they
// part. No power is ever written out in full.
int ComparePowers(const Rational& a, const Integer& p, const Rational& b, const Integer& q,
                  const Stop& stop = {});

// Whether a^p = b^q exactly, under the same conditions.
bool PowersEqual(const Rational& a, const Integer& p, const Rational& b, const Integer& q);

} // namespace calc::exact
