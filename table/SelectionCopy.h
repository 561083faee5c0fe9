#pragma once

class FactorTableModel;
class QItemSelection;
class QMimeData;

// The selected cells of a factor table for the clipboard, as the block from the first to the
// last selected row and column: tab-separated values, one line a row, for pasting into a
// spreadsheet's cells; and an HTML table with the table's title and the rate and period
// headers, for a document. Cells of the block that are not selected stay empty.
QMimeData* SelectedCellsMime(const FactorTableModel& model, const QItemSelection& selection);
