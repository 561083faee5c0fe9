#pragma once

#include "calc/Working.h"

#include <QString>

// The working of one press as plain text, ending in the text the result field shows.
QString WorkingText(const calc::Working& working, const QString& displayed);
