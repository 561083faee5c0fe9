#pragma once

#include <QString>
#include <span>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// A calculator group written as data: each control with its name, kind, caption, place
// in twips inside the group and place in the window's focus order. BuildControls walks
// such a table; the group then only looks up the controls its handlers use.

struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind { Label, Field, Result, Button, Option, Combo };

struct ControlRow {
    const char* name = "";
    ControlKind kind = ControlKind::Label;
    const char* caption = ""; // a label's, button's or option's text; a result's name
    TwipsBox twips;
    int tabIndex = -1;            // -1: takes no place in the focus order
    const char* buddy = "";       // a label: the control it names
    bool centred = false;         // a field or result: its text centred
    const char* description = ""; // a field: what it holds and in which unit
    const char* tooltip = "";     // a button: what it computes, where its caption does not say
};

// The rows of a table, one function per kind of control: row::Label, row::Field, …
namespace row {

constexpr ControlRow Label(const char* name, const char* caption, TwipsBox twips,
                           const char* buddy = "") {
    return {.name = name,
            .kind = ControlKind::Label,
            .caption = caption,
            .twips = twips,
            .buddy = buddy};
}
constexpr ControlRow Field(const char* name, TwipsBox twips, int tabIndex,
                           const char* description) {
    return {.name = name,
            .kind = ControlKind::Field,
            .twips = twips,
            .tabIndex = tabIndex,
            .description = description};
}
// A field the group writes its answer into; resultName says what answer it holds, and tells it
// from every other result field of the window ("等额系列 期数", "一次性收付款 期数").
constexpr ControlRow Result(const char* name, TwipsBox twips, int tabIndex, const char* resultName,
                            bool centred = false) {
    return {.name = name,
            .kind = ControlKind::Result,
            .caption = resultName,
            .twips = twips,
            .tabIndex = tabIndex,
            .centred = centred};
}
// A control the user presses, with its caption: a push button or an option button.
constexpr ControlRow Pressed(ControlKind kind, const char* name, const char* caption,
                             TwipsBox twips, int tabIndex) {
    return {.name = name, .kind = kind, .caption = caption, .twips = twips, .tabIndex = tabIndex};
}
constexpr ControlRow Button(const char* name, const char* caption, TwipsBox twips, int tabIndex,
                            const char* tooltip = "") {
    ControlRow button = Pressed(ControlKind::Button, name, caption, twips, tabIndex);
    button.tooltip = tooltip;
    return button;
}
constexpr ControlRow Option(const char* name, const char* caption, TwipsBox twips, int tabIndex) {
    return Pressed(ControlKind::Option, name, caption, twips, tabIndex);
}
constexpr ControlRow Combo(const char* name, TwipsBox twips, int tabIndex) {
    return {.name = name, .kind = ControlKind::Combo, .twips = twips, .tabIndex = tabIndex};
}

} // namespace row

// The units fields are described by.
namespace unit {
inline constexpr const char* kRate = "单位：%/期";
inline constexpr const char* kAnnualRate = "单位：%/年";
inline constexpr const char* kPeriods = "单位：期";
inline constexpr const char* kAmount = "单位：金额";

// Whether a field of that description holds a percent: "10%" typed there means what it says.
constexpr bool InPercent(std::string_view description) {
    return description == kRate || description == kAnnualRate;
}
} // namespace unit

// Whether a field built from a table holds a percent (see unit::InPercent).
bool HoldsPercent(const QLineEdit* field);

// The controls of one group, built from its table and found by name. The group's own
// widget, a frame or a panel inside one, is named and placed first. A name that finds no
// control of the kind asked for is a mistake in the program: it stops with a message that
// names it, in every build.
class GroupControls {
  public:
    GroupControls(QWidget* group, const char* name, TwipsBox twips,
                  std::span<const ControlRow> table);

    QLineEdit* field(const char* name) const;
    QPushButton* button(const char* name) const;
    QRadioButton* option(const char* name) const;
    QLabel* label(const char* name) const;
    QComboBox* combo(const char* name) const;

  private:
    template <class Control> Control* find(const char* name) const;

    QWidget* group_;
};
