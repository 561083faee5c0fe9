#pragma once

#include <QString>

// The folder of the history: the application's data folder, $XDG_DATA_HOME/orvanta
// (~/.local/share/orvanta) on Linux. It follows the application name, so it must be asked
// after that is set; the window and `orvanta --history` both ask it that way.
QString HistoryFolder();
