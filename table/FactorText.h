#pragma once

#include "calc/TextbookFactors.h"

#include <QString>

// The texts of the factor tables, in the notation of Chinese textbooks.

// The table's name, "年金现值系数表".
QString FactorTitle(calc::FactorKind kind);
// The factor in general as a textbook writes it, "(P/A, i, n)" or "eʳⁿ".
QString FactorNotation(calc::FactorKind kind);
// One factor, "(P/A, 5%, 10)" or "e^(5% × 10)", from the texts of its rate and periods.
QString CellNotation(calc::FactorKind kind, const QString& rate, const QString& periods);
// The rate's letter: i per period, r for continuous compounding.
QString RateLetter(calc::FactorKind kind);
