#pragma once

#include <QStringList>

// Starts the calculator: its window shown, its history recorded, and each notebook file named
// opened in a window of its own beside it once the window is on the screen (a file that
// cannot be opened is refused with a message that says why; the calculator runs on). Runs
// until the calculator is closed and returns the exit code; where no display is available,
// says so in one line and returns 1.
int RunCalculator(int& argc, char* argv[], const QStringList& notebooks);
