#pragma once

#include "calc/Working.h"

#include <QString>
#include <QUrl>
#include <optional>

// A link from a working to the two factor table entries an interpolation read, either two
// rates at one number of periods:
//   orvanta-table:PA?n=360&i1=0&i2=1
// or two numbers of periods at one rate:
//   orvanta-table:FA?i=10&n1=7&n2=8
// Rates are in percent per period, for continuous compounding too. The tables go by the
// letters FP, PF, FA, PA, CF (e^(rn)) and CP (e^(−rn)). The link holds what the working
// found: the table and the bracket, a calc::TableLookup.
using TableLink = calc::TableLookup;

inline const QString kTableLinkScheme = QStringLiteral("orvanta-table");

// The link's address, numbers in their shortest form: "orvanta-table:PA?n=360&i1=0&i2=1".
QString TableLinkHref(const TableLink& link);

// The link an address stands for; nothing for any other address, an unknown table, a
// missing, extra or repeated parameter, or a number that is not finite.
std::optional<TableLink> ParseTableLink(const QUrl& url);
