#pragma once
// Timed sequences as C++20 coroutines.
//
//   Routine Dog::ball_ani() {
//       co_await seconds(0.2f);      // scaled game time, quantised to frames
//       co_await next_frame();
//       co_await until([&] { return ready; });
//       co_await other_routine();    // runs it on the same component, waits for its end
//       co_await StepRun(3, step);   // three steps, each an action and a wait (StepRun.h)
//       const bool ended = co_await cancel_when([&] { return away; }, walk());
//   }
//
// Creating a Routine runs nothing; Component::start_routine runs it at once,
// in the caller's frame, up to its first wait, and returns a RoutineHandle.
// The component owns it: hiding the object or destroying the component ends
// it. Stopping a handle marks the routine: it is destroyed instead of resumed
// at its next wait, so a routine that stops itself finishes its current step.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class StepRun;
struct RoutineTask;

enum class WaitKind { none, scaled_seconds, real_seconds, next_frame, end_of_frame, condition, routine };

// What a routine started by cancel_when (and everything it awaits) runs under: the condition that ends
// it, and the scope the cancel_when itself was awaited in, whose condition ends it too.
struct CancelScope {
    std::function<bool()> condition;
    RoutineTask* root = nullptr;
    std::shared_ptr<CancelScope> outer;
    bool cancelled = false;
};

struct RoutineState {
    bool stopped = false;
    bool finished = false;
    RoutineTask* task = nullptr;  // null once the routine's frame is gone
};

// A handle is only a value: it stays set until the game's code clears it,
// whether or not the routine has ended.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    explicit operator bool() const { return state_ != nullptr; }
    // True while the routine has neither ended nor been stopped.
    bool running() const { return state_ && !state_->finished && !state_->stopped; }
    void stop();
    bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::none;
        int64_t deadline_us = 0;
        uint64_t wait_frame = 0;
        std::function<bool()> condition;
        std::shared_ptr<RoutineState> awaited;
        RoutineTask* task = nullptr;
        StepRun* step_run = nullptr;  // the run of steps being awaited, if any (StepRun.h)
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // co_await of a routine inside another one: see RoutineAwaiter.
    struct Awaiter;
    Awaiter operator co_await() &&;

  private:
    Handle handle_;
};

// Awaitables --------------------------------------------------------------

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Seconds of scaled game time. Resumes at the first frame at or after the
// deadline; anything shorter than a frame lasts one frame.
WaitAwaiter seconds(double duration);
// Seconds of real (unscaled) time, same quantisation.
WaitAwaiter real_seconds(double duration);
WaitAwaiter next_frame();
WaitAwaiter end_of_frame();
// Checked once every frame, from the next frame on.
WaitAwaiter until(std::function<bool()> condition);
// Waits for a routine started elsewhere to end (or be stopped).
WaitAwaiter finished(const RoutineHandle& handle);

struct Routine::Awaiter {
    Routine routine;
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

struct CancelAwaiter {
    Routine routine;
    std::shared_ptr<CancelScope> scope;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle);
    bool await_resume() const noexcept { return scope->cancelled; }
};

// Runs `routine` inside the awaiting one, as co_await of it does, and ends it the first time `condition`
// is true as it would go on after a wait: after each of its waits (a step of a run it plays, a routine
// it awaits) and those of what it awaits, before its next step; not before its first one. So it stands
// for the hand loop that re-checks the condition after every wait and stops there. Awaited, it gives
// true when the condition ended the routine and false when the routine ran to its end. Await it into a
// local (`const bool ended = co_await ...`): GCC 12 builds it awaited inside an if's condition into an
// illegal instruction.
CancelAwaiter cancel_when(std::function<bool()> condition, Routine routine);

}  // namespace engine
