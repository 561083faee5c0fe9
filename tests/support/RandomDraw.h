#pragma once

#include <cstdint>
#include <random>

// Reproducible random inputs for the differential tests: a fixed seed draws the same
// cases on every machine, so a failing case can be run again.
class RandomDraw {
  public:
    explicit RandomDraw(std::uint32_t seed) : rng_(seed) {}

    double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    int integer(int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }

  private:
    std::mt19937 rng_;
};
