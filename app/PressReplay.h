#pragma once

#include "notebook/PressEntry.h"

#include <memory>

class MainWindow;
class WorkingRecord;

// A recorded press made again, from its inputs as typed, in a calculator window of its own
// that is never shown and whose messages stay quiet: its working is the program's own for
// those inputs, whatever the window in view holds.
class PressReplay {
  public:
    PressReplay();
    ~PressReplay();

    // Fills the press back and presses its button. Returns the record of its group, or
    // nullptr where this version has no such button. The record's exact solution may follow.
    WorkingRecord* press(const PressEntry& entry);
    // What the latest press showed, as the history would record it.
    const PressEntry& pressed() const { return pressed_; }

  private:
    std::unique_ptr<MainWindow> window_;
    PressEntry pressed_;
};

// The line a working shown again adds: when the press was recorded (where sayWhen), and
// where the press made again did not show what was recorded, what differs. Empty when there
// is nothing to say.
QString ReplayNote(const PressEntry& recorded, const PressEntry& again, bool sayWhen);
