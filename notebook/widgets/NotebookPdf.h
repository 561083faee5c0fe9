#pragma once

#include "notebook/Notebook.h"
#include "notebook/widgets/ProblemRendering.h"

class QFont;
class QString;

// The notebook printed on A4 pages (NotebookBodyHtml): the text the full width of the page,
// flowing from page to page, each page's foot numbered "第 1 页，共 3 页". Its text is at
// least kNotebookPdfLeastPoints (the body kNotebookPdfPoints, a textbook's 五号), and an
// image is never split between pages: one taller than most of a page is scaled down to fit
// one, and one that does not fit where it falls goes to the next page whole.
inline constexpr double kNotebookPdfPoints = 10.5;
inline constexpr double kNotebookPdfLeastPoints = 9;

// Writes the PDF, its Chinese in chineseFace's families where they keep every character apart
// (ExtractableChineseFont), so that a reader copies and searches what it shows. Returns
// whether the file was written.
bool WriteNotebookPdf(const Notebook& notebook, const QString& name, const RenderProblem& render,
                      const QString& path, const QFont& chineseFace);
