#pragma once

#include "common/WholeFile.h"

class FactorTableModel;
class QString;

// Writes the whole table as CSV in UTF-8 with a byte-order mark, so that a spreadsheet reads
// the Chinese headers right: the first row the factor's notation and the rates ("5%"), then
// a row per period, its number first, with the values as the table shows them. A
// spreadsheet reads every header but the first as a number. Written whole or not at all
// (WholeFile): a file already at path stays as it was unless the whole table was written.
FileWritten WriteTableCsv(const FactorTableModel& model, const QString& path);
