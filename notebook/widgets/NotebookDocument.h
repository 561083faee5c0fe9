#pragma once

#include "notebook/Notebook.h"
#include "notebook/widgets/ProblemRendering.h"

#include <QString>

// A notebook written out as one document: its name as the heading, then each problem
// numbered with its title ("第 2 题　思考题"), its text (题目), the press it came from as the
// history lists it, and its working as render gives it (nothing where render is empty).

// The heading of a problem: "第 2 题" when the title is that, else "第 2 题　" and the title.
QString ProblemHeading(int number, const QString& title);

// The document's body as HTML, in the rich text both a browser and Qt's text document read.
QString NotebookBodyHtml(const Notebook& notebook, const QString& name,
                         const RenderProblem& render);

// A complete HTML file in UTF-8, its images inside it: one file to hand in. Returns whether
// it was written (a failed write leaves any file at path as it was).
bool WriteNotebookHtml(const Notebook& notebook, const QString& name, const RenderProblem& render,
                       const QString& path);
