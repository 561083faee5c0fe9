#pragma once

#include "common/WholeFile.h"
#include "notebook/Notebook.h"
#include "notebook/widgets/ProblemRendering.h"

class QFont;
class QString;

// The notebook printed on A4 pages (NotebookBodyHtml laid out by LayOutPages): the text the
// full width of the page, flowing from page to page as a teacher reads it (a problem that fits
// on a page is not split, its heading, 题目 and 结果 stay with its diagram, a table's caption
// with its first rows, a chart with text of its problem), each page's foot numbered "第 1 页，共
// 3 页". Its text is at least kNotebookPdfLeastPoints (the body kNotebookPdfPoints, a
// textbook's 五号), powers as the plain text writes them, and an image is never split between
// pages: one taller than most of a page is scaled down to fit one.
inline constexpr double kNotebookPdfPoints = 10.5;
inline constexpr double kNotebookPdfLeastPoints = 9;

// Writes the PDF, its Chinese in chineseFace's families where they keep every character apart
// (ExtractableChineseFont), so that a reader copies and searches what it shows. Written whole
// or not at all (WholeFile): a file already at path stays as it was unless every page was
// written.
FileWritten WriteNotebookPdf(const Notebook& notebook, const QString& name,
                             const RenderProblem& render, const QString& path,
                             const QFont& chineseFace);
