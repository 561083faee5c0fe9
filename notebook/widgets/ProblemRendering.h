#pragma once

#include "notebook/PressEntry.h"

#include <QString>
#include <functional>

// The working of a press as an exported notebook shows it, which the application computes:
// the notebook writes each problem's title, text and press itself, and asks for the rest.
struct ProblemRendering {
    // The working as an HTML fragment in the rich text Qt's text document reads (paragraphs,
    // tables, <sup>, <img>), its images embedded as data URLs:
    // <img src="data:image/png;base64,…" width="…" height="…">. Sizes are CSS pixels; an
    // image wider than the page is scaled down to its width.
    QString html;
};

// Renders the working of one press; called once per problem for each export.
using RenderProblem = std::function<ProblemRendering(const PressEntry& entry)>;
