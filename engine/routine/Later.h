#pragma once
// A value that arrives after the code that asked for it has moved on: a slot that someone fills once,
// later, on the game thread. Whoever holds a copy sees the same slot.
//
//     Later<int> answer = ask();            // returns at once
//     int value = co_await answer;          // in a routine: resumes in the frame the slot is filled
//     answer.then([](const int& value) {}); // or a callback, run when it is filled (at once if it is)
//
// A routine waiting on a slot that is never filled simply waits; ending the routine (its component
// destroyed, its object hidden) leaves the slot to fill with no one to hear it. A callback runs from
// inside fill(), so it must not outlive what it captures: prefer the routine, which its component owns.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

template <typename T>
class Later {
  public:
    Later() : slot_(std::make_shared<Slot>()) {}
    static Later filled(T value) {
        Later later;
        later.fill(std::move(value));
        return later;
    }

    bool ready() const { return slot_->value.has_value(); }
    // Only once ready.
    const T& value() const { return *slot_->value; }

    // The first fill counts; a second one is ignored.
    void fill(T value) const {
        if (slot_->value) return;
        slot_->value = std::move(value);
        auto waiting = std::move(slot_->then);
        for (auto& done : waiting) done(*slot_->value);
    }

    void then(std::function<void(const T&)> done) const {
        if (slot_->value)
            done(*slot_->value);
        else
            slot_->then.push_back(std::move(done));
    }

    // Awaited in a routine: goes on at once when the slot is filled already, else in the first frame's
    // resume after it is.
    struct Awaiter {
        std::shared_ptr<const void> keep;
        const std::optional<T>* value;
        bool await_ready() const noexcept { return value->has_value(); }
        bool await_suspend(Routine::Handle handle) {
            return until([value = value] { return value->has_value(); }).await_suspend(handle);
        }
        T await_resume() const { return **value; }
    };
    Awaiter operator co_await() const { return Awaiter{slot_, &slot_->value}; }

  private:
    struct Slot {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> then;
    };
    std::shared_ptr<Slot> slot_;
};

}  // namespace engine
