#pragma once

class FactorTableModel;
class QFont;
class QString;

// A printed appendix: on each A4 page the table's title, the rate headers and the period
// headers repeated, and a block of at most kPdfRowsPerPage rows by kPdfColumnsPerPage
// columns. The blocks run down the rows first, then across to the next columns.
inline constexpr int kPdfRowsPerPage = 50;
inline constexpr int kPdfColumnsPerPage = 10;

int TablePdfPageCount(const FactorTableModel& model);
// Writes the whole table as PDF in the given typeface (one with Chinese characters); returns
// whether the file was written.
bool WriteTablePdf(const FactorTableModel& model, const QString& path, const QFont& font);
