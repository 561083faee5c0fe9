#pragma once

#include "calc/Working.h"
#include "working/CashFlowDiagramData.h"

// The cash-flow diagram (现金流量图) of a press, drawn as the textbooks draw its question from
// the inputs alone: a press without a result has the same diagram as one with it.
//
// Which way the money goes:
// - a single sum: the earlier amount is paid (down), the later one received (up): PV at 0,
//   FV at n;
// - an equal series: its payments are paid (down) and the value they are worth is received
//   (up): a loan repaid by A, a saving plan that reaches FV;
// - unequal amounts: each by its sign, a positive amount received (up), and the value on the
//   other side, paid (down) where it is positive: an outlay and what it brings back.
// A negative amount goes the other way, labelled as typed ("a₂ = −125.4"), drawn to its
// magnitude: a value of the same sign as the payments is the other side of the bargain, and
// one of the other sign lies on their side, where no rate can balance it.
//
// Each amount is labelled with its number as typed where the working knows it, else as held:
// "A = 600", "a₂ = −125.4", "PV = 80000", "FV = 1500". What the press seeks:
// - a rate: the note "i = ?" (and "j = ?" for the nominal rate);
// - a number of periods: the axis reads n from its end and the diagram says "n = ?". Its
//   arrows are written out for 6 periods, which the axis shows as 0 1 2 3 … n−1 n;
// - a factor: one unit in place of each amount and the factor where the value would be,
//   marked unknown and labelled with its notation and numbers: "(F/P, 10%, 5) = ?". The due
//   annuities are written as the textbooks reduce them, "[(F/A, 10%, 6) − 1]",
//   "[(P/A, 10%, 4) + 1]"; the perpetuity "(P/A, 10%, ∞)" has its units written out for 100
//   periods, the axis leaving out the middle; continuous compounding is "e^(0.1 × 5)".
// - a conversion between nominal and effective rates: one year of m compounding periods, 1
//   paid at 0 and what it has grown to received at m: "(1 + 12% / 12)^12", "(1 + 12.68%)".
//
// Which amounts a computation's diagram draws at which times, the label of its factor and the
// note of what else is sought are in its description (ComputationDescription).
//
// A series has one arrow at each payment, so that the axis sees a run of alike periods and
// leaves out its middle: up to 32767 payments, every count the searches take. No diagram (a
// flow without arrows) where the axis cannot be drawn: more payments than that, a number of
// payments or a deferral that is not whole, a negative number of periods, a time beyond 10⁹
// periods, a number of compounding periods a year that is not a whole number from 1, or an
// input the working does not hold.
CashFlow CashFlowOf(const calc::Working& working);
