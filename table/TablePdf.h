#pragma once

#include "common/WholeFile.h"

class FactorTableModel;
class QFont;
class QString;

// A printed appendix on A4 pages, every text at least kPdfPointSize points: on each page the
// table's title, the rate headers and the period headers repeated, and a block of as many
// rows (at most kPdfMostRows) and columns (at most kPdfMostColumns) as fit; the values in a
// face whose digits have one width, right-aligned, so that their decimal points line up.
// The pages are turned to landscape where that takes fewer of them. The blocks run down the
// rows first, then across to the next columns; each page's foot gives its number.
inline constexpr double kPdfPointSize = 9;
inline constexpr int kPdfMostRows = 50;
inline constexpr int kPdfMostColumns = 10;

// Writes the whole table as PDF, its Chinese text in chineseFace's families where they keep
// every character apart (ExtractableChineseFont). Written whole or not at all (WholeFile): a
// file already at path stays as it was unless every page was written.
FileWritten WriteTablePdf(const FactorTableModel& model, const QString& path,
                          const QFont& chineseFace);
