#pragma once

#include "calc/Outcome.h"

#include <QString>

// The texts of the window's messages, written out once for every test: a typo in the
// program's own texts fails the tests that expect these.
inline const QString kRetryMessage = QStringLiteral("请重新输入数据");
inline const QString kInputOutOfRangeMessage = QStringLiteral("输入数据超出计算范围");
inline const QString kResultOutOfRangeMessage = QStringLiteral("计算结果超出范围");
inline const QString kNoResultInRangeMessage = QStringLiteral("在搜索范围内找不到结果");

// The message a press that ended for the reason shows.
inline QString MessageFor(calc::Reason reason) {
    switch (reason) {
    case calc::Reason::InputOutOfRange:
        return kInputOutOfRangeMessage;
    case calc::Reason::ResultOutOfRange:
        return kResultOutOfRangeMessage;
    case calc::Reason::NoResultInRange:
        return kNoResultInRangeMessage;
    }
    return {};
}

// The buttons of the message and input boxes.
inline const QString kOkButton = QStringLiteral("确定");
inline const QString kCancelButton = QStringLiteral("取消");
