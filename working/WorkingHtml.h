#pragma once

#include "calc/Working.h"

#include <QString>

// The working of one press as rich text for the working window, its copy and its PDF: the
// page of WorkingPage, its steps as a table, exponents raised, and for an interpolation
// that read a textbook table a "查表" link (see TableLink.h) to its two entries.
QString WorkingHtml(const calc::Working& working, const QString& displayed);
