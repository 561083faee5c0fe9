#pragma once

class FactorTableModel;
class QItemSelection;
class QMimeData;

// The selected cells of a factor table for the clipboard, as the block from the first to the
// last selected row and column, with the block's rate headers above it and period headers
// before it: tab-separated values, one line a row, for pasting into a spreadsheet's cells
// (the headers as numbers, "5%" and "10", as in the CSV); and an HTML table with the
// table's title and the textbook's headers ("i = 5%", "n = 10"), for a document. Cells of
// the block that are not selected stay empty.
QMimeData* SelectedCellsMime(const FactorTableModel& model, const QItemSelection& selection);
