#include "common/Messages.h"

QString ReasonText(calc::Reason reason) {
    return QString::fromUtf8(calc::ReasonMessage(reason));
}
