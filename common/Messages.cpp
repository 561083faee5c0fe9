/*
 * Maps each calc::Reason to the Chinese text shown when a press has no result, and anything else
 * to an empty string.
 */
#include "common/Messages.h"

QString ReasonText(calc::Reason reason) {
    switch (reason) {
    case calc::Reason::InputOutOfRange:
        return QStringLiteral("输入数据超出计算范围");
    case calc::Reason::ResultOutOfRange:
        return QStringLiteral("计算结果超出范围");
    case calc::Reason::NoResultInRange:
        return QStringLiteral("在搜索范围内找不到结果");
    }
    return {};
}
