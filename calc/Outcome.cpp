#include "calc/Outcome.h"

#include <cmath>
#include <limits>

namespace calc {

const char* ReasonMessage(Reason reason) {
    switch (reason) {
    case Reason::InputOutOfRange:
        return "输入数据超出计算范围";
    case Reason::ResultOutOfRange:
        return "计算结果超出范围";
    case Reason::NoResultInRange:
        return "在搜索范围内找不到结果";
    }
    return "";
}

Outcome SingleResult(double x) {
    if (std::isnan(x))
        return Reason::InputOutOfRange;
    const float single = static_cast<float>(x);
    if (std::isinf(single))
        return Reason::ResultOutOfRange;
    if (x != 0.0 && std::fabs(single) < std::numeric_limits<float>::min())
        return Reason::ResultOutOfRange;
    return single;
}

} // namespace calc
