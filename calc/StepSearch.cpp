#include "calc/StepSearch.h"

namespace calc {

Outcome InterpolateStep(std::int16_t k, float target, float atStep, float beforeStep) {
    if (atStep == beforeStep)
        return Reason::NoResultInRange;
    return SingleResult(StepReading(k, target, atStep, beforeStep));
}

Outcome OutcomeOf(const SearchEnd& end, float target) {
    switch (end.kind) {
    case SearchEnd::Kind::Met:
        return InterpolateStep(end.step, target, end.atStep, end.beforeStep);
    case SearchEnd::Kind::NotFinite:
        return Reason::ResultOutOfRange;
    case SearchEnd::Kind::Exhausted:
        break;
    }
    return Reason::NoResultInRange;
}

} // namespace calc
