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

// Where it was pressed: "求 利 率 · 系列收付款项的折现率·等额 · 根据现值求利率".
QString PressPlaceText(const PressEntry& entry);
