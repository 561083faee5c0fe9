#pragma once

class FactorTableModel;
class QString;

// Writes the whole table as CSV in UTF-8 with a byte-order mark, so that a spreadsheet reads
// the Chinese headers right: the first row the factor's notation and the rate headers, then
// a row per period, its header first, with the values as the table shows them. Returns
// whether the file was written.
bool WriteTableCsv(const FactorTableModel& model, const QString& path);
