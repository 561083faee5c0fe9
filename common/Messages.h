#pragma once

#include "calc/Outcome.h"

#include <QString>

class QWidget;

inline const QString kRetryText = QStringLiteral("请重新输入数据");

// The text that tells the user why a press has no result.
QString ReasonText(calc::Reason reason);

// A modal message with only an OK button, no icon and an empty title; returns once the
// user has dismissed it, however that was done.
void ShowMessage(QWidget* parent, const QString& text);

inline void ShowRetryMessage(QWidget* parent) {
    ShowMessage(parent, kRetryText);
}
