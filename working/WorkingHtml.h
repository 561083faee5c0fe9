#pragma once

#include "calc/Working.h"

#include <QString>

// The working of one press as rich text for the working window, its copy and its PDF: the
// lines of WorkingText, one paragraph each, and for an interpolation of an equal series a
// "查表" link (see TableLink.h) to the two table entries it read.
QString WorkingHtml(const calc::Working& working, const QString& displayed);
