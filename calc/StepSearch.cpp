#include "calc/StepSearch.h"

namespace calc {

Outcome InterpolateStep(std::int16_t k, float target, float atStep, float beforeStep) {
    if (atStep == beforeStep)
        return Reason::NoResultInRange;
    const double t = target, s = atStep, before = beforeStep;
    return SingleResult(k + (t - s) / (s - before));
}

} // namespace calc
