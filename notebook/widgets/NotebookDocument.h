#pragma once

#include "common/WholeFile.h"
#include "notebook/Notebook.h"
#include "notebook/widgets/ProblemRendering.h"

#include <QString>

// A notebook written out as one document: its name as the heading, then each problem
// numbered with its title ("第 2 题　思考题"), its text (题目), the press it came from as the
// history lists it, and its working as render gives it (the inside of its <body>, so that the
// document stays one; nothing where render is empty).

// The heading of a problem: "第 2 题" when the title is that, the title alone where it names
// that number itself ("第2题 贷款", "第 2 题 贷款"), else "第 2 题　" and the title.
QString ProblemHeading(int number, const QString& title);

// The document's body as HTML, in the rich text both a browser and Qt's text document read.
QString NotebookBodyHtml(const Notebook& notebook, const QString& name,
                         const RenderProblem& render);

// A complete HTML file in UTF-8, its images inside it: one file to hand in, written whole or
// not at all (WholeFile: a failed write leaves any file at path as it was, and says why).
FileWritten WriteNotebookHtml(const Notebook& notebook, const QString& name,
                              const RenderProblem& render, const QString& path);
