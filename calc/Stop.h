#pragma once

#include <atomic>
#include <functional>
#include <utility>

namespace calc {

// Thrown where a long computation sees that its result is no longer wanted.
struct Stopped {};

// Lets a long computation be called off from another thread: it looks at the flag at every
// step that may take long (a few milliseconds at most between two looks) and stops by
// throwing Stopped. Without a flag it runs to its end.
class Stop {
  public:
    Stop() = default;
    explicit Stop(const std::atomic<bool>* flag) : flag_(flag) {}
    // Asks `ask` at every look instead of reading a flag: a test can stop the computation at
    // any one look it chooses, a measurement can time the looks.
    explicit Stop(std::function<bool()> ask) : ask_(std::move(ask)) {}

    bool requested() const {
        if (ask_)
            return ask_();
        return flag_ && flag_->load(std::memory_order_relaxed);
    }
    void check() const {
        if (requested())
            throw Stopped{};
    }

  private:
    const std::atomic<bool>* flag_ = nullptr;
    std::function<bool()> ask_;
};

} // namespace calc
