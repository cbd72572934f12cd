#pragma once
// What a fake answers to a request that reports back through a callback: a
// set answer given at once, or (answer_late) nothing until the test delivers
// one, as a real service may answer any time after the request.
#include <deque>
#include <functional>
#include <utility>

namespace platform {

template <class Result>
class ScriptedAnswer {
  public:
    using Callback = std::function<void(const Result&)>;

    explicit ScriptedAnswer(Result answer) : answer_(std::move(answer)) {}

    // Later requests are answered at once with this.
    void answer_with(Result answer) {
        answer_ = std::move(answer);
        late_ = false;
    }
    // Later requests wait for deliver().
    void answer_late() { late_ = true; }

    void take(Callback callback) {
        if (late_) {
            waiting_.push_back(std::move(callback));
        } else {
            callback(answer_);
        }
    }

    // Answers the oldest waiting request; false when none waits.
    bool deliver(const Result& result) {
        if (waiting_.empty()) return false;
        Callback callback = std::move(waiting_.front());
        waiting_.pop_front();
        callback(result);
        return true;
    }
    size_t waiting() const { return waiting_.size(); }

  private:
    Result answer_;
    bool late_ = false;
    std::deque<Callback> waiting_;
};

}  // namespace platform
