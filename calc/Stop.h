#pragma once

#include <atomic>

namespace calc {

// Thrown where a long computation sees that its result is no longer wanted.
struct Stopped {};

// Lets a long computation be called off from another thread: it looks at the flag now and
// then and stops by throwing Stopped. Without a flag it runs to its end.
class Stop {
  public:
    Stop() = default;
    explicit Stop(const std::atomic<bool>* flag) : flag_(flag) {}

    bool requested() const { return flag_ && flag_->load(std::memory_order_relaxed); }
    void check() const {
        if (requested())
            throw Stopped{};
    }

  private:
    const std::atomic<bool>* flag_ = nullptr;
};

} // namespace calc
