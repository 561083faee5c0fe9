#include "calc/WorkingWriter.h"

#include <cmath>

namespace calc {

std::string ReasonWhy(Reason reason) {
    const std::string message = ReasonMessage(reason);
    switch (reason) {
    case Reason::InputOutOfRange:
        return message + "：公式对这些数没有实数值，或某个值超出单精度范围。";
    case Reason::ResultOutOfRange:
        return message + "：绝对值大于约 3.4E+38 或小于约 1.2E-38，单精度无法表示。";
    case Reason::NoResultInRange:
        return message + "。";
    }
    return message;
}

Outcome Recorder::finish(double value, const Outcome& outcome) {
    if (!working_)
        return outcome;
    if (outcome.ok())
        working_->result = value;
    else if (outcome.reason() == Reason::ResultOutOfRange && !std::isnan(value))
        working_->why = "结果 " + WrittenComputed(value) + " " + ReasonWhy(outcome.reason());
    else
        working_->why = ReasonWhy(outcome.reason());
    return outcome;
}

} // namespace calc
