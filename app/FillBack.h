#pragma once

#include "notebook/PressEntry.h"

class MainWindow;
class QPushButton;

// Puts a recorded press back into the window, without pressing: its page in view, its
// option chosen by key as a click chooses it, each field's text and the period list's choice
// as they were and the group's other fields (its result too) empty, the group's earlier
// working gone; the answers of its prompts wait for the group's next press, which takes them
// instead of asking. Returns the button that made the press, or nullptr where the window has
// none of that name (a history from another version) or the press names none (a file made by
// hand): nothing is filled then.
QPushButton* FillBack(MainWindow& window, const PressEntry& entry);
