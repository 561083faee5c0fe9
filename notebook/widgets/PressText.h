#pragma once

#include "notebook/PressEntry.h"

#include <QString>

// A recorded press as the history window lists it and the notebook shows where a problem
// came from.

// When it was pressed, in local time: "2026-12-13 14:05:00".
QString PressTimeText(const PressEntry& entry);

// The label of a field without the blanks that space it out in the window: "期   数" is "期数".
QString PressLabelText(const QString& label);

// The values it read, each as typed: "每期的金额 = 600；期数 = 360；现值 = 80000". A field
// left empty reads "每期的金额 = （空）", a cancelled prompt "第2期的金额 = （已取消）".
QString PressInputsText(const PressEntry& entry);

// Its result without the blank the result field puts before it (".8625664"), or the message
// it brought ("请重新输入数据"), or both, the result first.
QString PressOutcomeText(const PressEntry& entry);

// Where it was pressed: "求 利 率 · 系列收付款项的折现率·等额 · 根据现值求利率"; for a press that
// names no button, "无法识别的计算" in place of its group and button.
QString PressPlaceText(const PressEntry& entry);

// What the history and the notebook call a press that names no button (its group key), as a
// file made by hand may hold: it cannot be told from another group's, so it is neither
// filled back nor computed again.
inline const QString kUnrecognisedPress = QStringLiteral("无法识别的计算");
bool PressRecognised(const PressEntry& entry);
// The group's caption as the history lists it, or kUnrecognisedPress.
QString PressGroupText(const PressEntry& entry);

// The line a working shown again adds: when the press was recorded (where sayWhen), and
// where the press made again did not show what was recorded, what differs. Empty when there
// is nothing to say.
QString ReplayNote(const PressEntry& recorded, const PressEntry& again, bool sayWhen);
