#pragma once

#include "calc/Outcome.h"
#include "tests/support/WindowDriver.h"

#include <QString>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

// A press of a compute button as a user makes it, and what the window shows after it: the
// option chosen first, the texts put into the fields, the period list's item and the
// answers to the amount prompts; then the result text, or the reason its message gives.
struct PressRow {
    const char* name;
    const char* option; // selected before the press, or nullptr
    Texts texts;
    const char* button;
    const char* resultField;
    QString result;                     // the result text, where the press has one
    std::optional<calc::Reason> reason; // otherwise why there is none
    int listItem = -1;                  // the period list's item, for the unequal panel
    Answers answers = {};
};

void PrintTo(const PressRow& row, std::ostream* out);

// Every compute button in each mode that changes what it computes, with a result and a
// message for each, and the presses that show a rule of reading the fields.
const std::vector<PressRow>& EveryPress();
// The presses of EveryPress that end in a result.
std::vector<PressRow> PressesWithAResult();
// The row of that name; the test that asks for a name the catalogue lacks fails.
const PressRow& PressNamed(std::string_view name);

// Brings the button's page into view, chooses the option, fills the fields and picks the
// list item, then presses the button and answers its boxes.
Boxes MakePress(WindowDriver& ui, const PressRow& row);
