#pragma once

#include "notebook/PressEntry.h"
#include "working/PressRun.h"

#include <functional>

// A press as the history keeps it, made from the press itself (its row and what it read),
// never read back from a window; and a recorded press made again from its keys.

// The entry of a press: its row's keys and captions, what it read as typed, what its
// result field shows and its message, pressed now. Its marks are the caller's to add.
PressEntry PressEntryOf(const press::Run& run);

// The row a recorded press names, by its keys, or nullptr where this version has none (an
// entry without a key, or one of a newer version's button).
const press::Row* RowOfEntry(const PressEntry& entry);

// The captions of a recorded press as this version names its row; unchanged where it
// names none.
PressEntry WithCaptions(PressEntry entry);

// The press of a recorded entry made again from its inputs as typed, its prompts answered as
// they were; nothing where RowOfEntry finds no row.
std::optional<press::Run> RunAgain(const PressEntry& entry);
