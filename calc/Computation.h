#pragma once

namespace calc {

// What a working computes. Each names its formula, its inputs and its answer; the words for
// them are the working's to choose.
enum class Computation {
    SimpleFutureFactor,   // 1 + i × n
    SimplePresentFactor,  // 1 / (1 + i × n)
    CompoundFutureFactor, // (F/P, i, n)
    CompoundPresentFactor,
    OrdinaryAnnuityFutureFactor, // (F/A, i, n)
    AnnuityDueFutureFactor,
    OrdinaryAnnuityPresentFactor, // (P/A, i, n)
    AnnuityDuePresentFactor,
    PerpetuityPresentFactor,
    DeferredAnnuityPresentFactor,
    ContinuousFutureFactor, // e^(r × n)
    ContinuousPresentFactor,
    EffectiveAnnualRate, // from a nominal rate
    NominalRate,         // from an effective rate
    SingleSumRate,
    SingleSumPeriods,
    EqualSeriesRate, // the three step searches
    UnequalSeriesRate,
    SeriesPeriods,
};

inline bool IsStepSearch(Computation c) {
    return c == Computation::EqualSeriesRate || c == Computation::UnequalSeriesRate ||
           c == Computation::SeriesPeriods;
}

} // namespace calc
