#pragma once

#include <benchmark/benchmark.h>
#include <vector>

// Runs the benchmarks registered, as Google Benchmark's own main does, and fails the run
// when one of them reported an error (SkipWithError): a benchmark that finds what it measures
// broken fails its ctest, while no time is ever asserted.
class ErrorCountingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            errors_ += run.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(runs);
    }
    int errors() const { return errors_; }

  private:
    int errors_ = 0;
};

inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors() == 0 ? 0 : 1;
}
