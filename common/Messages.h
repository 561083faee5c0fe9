#pragma once

#include "calc/Outcome.h"

#include <QString>
#include <optional>

class QWidget;

inline const QString kRetryText = QStringLiteral("请重新输入数据");

// The buttons of the message and input boxes, set by the boxes themselves so that they read
// in Chinese even where Qt's own translation is not installed.
inline const QString kOkText = QStringLiteral("确定");
inline const QString kCancelText = QStringLiteral("取消");

// The text that tells the user why a press has no result.
QString ReasonText(calc::Reason reason);

// A modal message with only an OK button, no icon and an empty title; returns once the
// user has dismissed it, however that was done.
void ShowMessage(QWidget* parent, const QString& text);

inline void ShowRetryMessage(QWidget* parent) {
    ShowMessage(parent, kRetryText);
}

// A modal one-line input box with an empty title, the prompt, the initial text in its field
// and "确定"/"取消" buttons. Gives back the field's text on OK, nothing on cancel.
std::optional<QString> AskText(QWidget* parent, const QString& prompt, const QString& initial);
