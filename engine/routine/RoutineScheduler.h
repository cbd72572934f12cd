#pragma once
// Runs the routines of every component. The engine calls resume_ready() once
// a frame after the updates and resume_end_of_frame() after physics.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Clock;

struct RoutineTask {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<RoutineState> state;
    class RoutineScheduler* scheduler = nullptr;
    RoutineTask* nested_child = nullptr;  // a routine awaited with co_await, ended together with this one
    std::shared_ptr<CancelScope> cancel;  // the cancel_when it runs under, if any
    bool lasting = false;                 // goes on while its owner's object is hidden
    uint64_t wait_sequence = 0;
    bool running = false;
    bool dead = false;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle start(Component& owner, Routine routine);
    // The same for a routine that hiding the owner's object does not end.
    RoutineHandle start_lasting(Component& owner, Routine routine);
    void resume_ready();
    void resume_end_of_frame();
    // Ends every routine owned by the component (it is destroyed).
    void stop_owned_by(const Component* owner);
    // Ends the routines of the component that do not outlast hiding (its object was hidden).
    void stop_on_hiding(const Component* owner);
    size_t live_count() const;

    // Where a routine's uncaught exception is reported; the game goes on.
    void set_fault_reporter(std::function<void(const std::string&)> reporter) {
        report_fault_ = std::move(reporter);
    }

    // Used by the awaitables.
    const Clock& clock() const { return clock_; }
    uint64_t next_wait_sequence() { return ++wait_sequence_; }
    // A routine awaited by `parent`; with `scope`, under that cancel_when (its root is the new routine).
    RoutineTask* start_nested(RoutineTask& parent, Routine routine,
                              std::shared_ptr<CancelScope> scope = nullptr);
    void kill(RoutineTask& task);

  private:
    RoutineTask* adopt(Component& owner, Routine routine, bool lasting);
    RoutineHandle start_task(Component& owner, Routine routine, bool lasting);
    void run(RoutineTask& task, bool first = false);
    bool cancel_if_due(RoutineTask& task);
    bool play_next_step(RoutineTask& task);
    void stop_owned(const Component* owner, bool lasting_too);
    void end(RoutineTask& task);
    void resume_waiters_of(const std::shared_ptr<RoutineState>& state);
    void sweep();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t wait_sequence_ = 0;
    int passes_running_ = 0;
    std::function<void(const std::string&)> report_fault_;
};

}  // namespace engine
