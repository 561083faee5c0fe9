#pragma once

#include "common/Messages.h"

#include <QString>
#include <optional>

class QWidget;

// A modal message with only an OK button, no icon and an empty title; returns once the
// user has dismissed it, however that was done.
void ShowMessage(QWidget* parent, const QString& text);

inline void ShowRetryMessage(QWidget* parent) {
    ShowMessage(parent, kRetryText);
}

// A modal one-line input box with an empty title, the prompt, the initial text in its field
// and "确定"/"取消" buttons. Gives back the field's text on OK, nothing on cancel.
std::optional<QString> AskText(QWidget* parent, const QString& prompt, const QString& initial);
