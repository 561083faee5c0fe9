#pragma once

#include "calc/Outcome.h"

#include <QString>

inline const QString kRetryText = QStringLiteral("请重新输入数据");

// The buttons of the message and input boxes, set by the boxes themselves so that they read
// in Chinese even where Qt's own translation is not installed.
inline const QString kOkText = QStringLiteral("确定");
inline const QString kCancelText = QStringLiteral("取消");

// The text that tells the user why a press has no result.
QString ReasonText(calc::Reason reason);
