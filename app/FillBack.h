#pragma once

#include "notebook/PressEntry.h"

class MainWindow;
class QPushButton;

// Puts a recorded press back into the window, without pressing: its page in view, its
// options chosen as a click chooses them, each field's text and the period list's choice as
// they were; the answers of its prompts wait for the group's next press, which takes them
// instead of asking. Returns the button that made the press, or nullptr where the window has
// none of that name (a history from another version).
QPushButton* FillBack(MainWindow& window, const PressEntry& entry);
