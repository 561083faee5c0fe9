#pragma once

#include "notebook/PressEntry.h"

#include <QByteArray>

// One press as one line of JSON, in UTF-8 and ending in a newline, for `orvanta --history`:
// {"button", "group", "inputs": [{"cancelled", "label", "typed"}], "message", "page",
// "result", "time"}, the time in ISO 8601 local time with its offset from UTC.
QByteArray HistoryJsonLine(const PressEntry& entry);
