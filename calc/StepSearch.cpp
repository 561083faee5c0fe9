#include "calc/StepSearch.h"

namespace calc {

// For example, step 5 at 110 after 100, with a target of 104, reads 5 + (104 − 110) / (110 − 100)
// = 4.4.
std::optional<double> ReadingOf(const SearchEnd& end, float target) {
    if (end.kind != SearchEnd::Kind::Met || end.atStep == end.beforeStep)
        return std::nullopt;
    const double t = target, s = end.atStep, before = end.beforeStep;
    return end.step + (t - s) / (s - before);
}

Outcome OutcomeOf(const SearchEnd& end, const std::optional<double>& reading) {
    if (reading)
        return SingleResult(*reading);
    // An overflowing sum is a result out of range; an exhausted or flat scan found nothing.
    return end.kind == SearchEnd::Kind::NotFinite ? Reason::ResultOutOfRange
                                                  : Reason::NoResultInRange;
}

} // namespace calc
