/*
 * Keeps each started routine as a task and resumes it when its wait is over. Two passes,
 * resume_ready and resume_end_of_frame, collect the due tasks, sort them by when they began to
 * wait and put them through run, which ends a task that finished, failed or was stopped. Ending a
 * task destroys its frame and at once resumes whoever awaited it, so one end can set off a chain
 * of further runs. Dead tasks stay in tasks_ while a pass is running, since the passes hold raw
 * pointers to them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/routine/StepRun.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : tasks_) {
        if (!task->dead && task->handle) task->handle.destroy();
        // Handles can outlive the scheduler, so their states lose the pointer to the task. No
        // waiter is resumed here.
        if (task->state) task->state->task = nullptr;
    }
}

RoutineTask* RoutineScheduler::adopt(Component& owner, Routine routine, bool lasting) {
    auto task = std::make_unique<RoutineTask>();
    task->handle = routine.release();
    task->owner = &owner;
    task->lasting = lasting;
    task->state = std::make_shared<RoutineState>();
    task->state->task = task.get();
    task->scheduler = this;
    task->handle.promise().task = task.get();
    // Held by unique_ptr, a task keeps its address while tasks_ grows, so the pointers in its
    // state and promise stay valid.
    tasks_.push_back(std::move(task));
    return tasks_.back().get();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    return start_task(owner, std::move(routine), false);
}

RoutineHandle RoutineScheduler::start_lasting(Component& owner, Routine routine) {
    return start_task(owner, std::move(routine), true);
}

RoutineHandle RoutineScheduler::start_task(Component& owner, Routine routine, bool lasting) {
    if (!routine.valid()) return {};
    RoutineTask* task = adopt(owner, std::move(routine), lasting);
    // Taken before run, which may end and erase the task before it returns.
    RoutineHandle handle(task->state);
    run(*task, true);
    return handle;
}

RoutineTask* RoutineScheduler::start_nested(RoutineTask& parent, Routine routine,
                                            std::shared_ptr<CancelScope> scope) {
    if (!routine.valid()) return nullptr;
    RoutineTask* task = adopt(*parent.owner, std::move(routine), parent.lasting);
    if (scope) {
        scope->root = task;
        // Links the scopes into a chain, so that an outer cancel_when also reaches routines nested
        // under this one.
        scope->outer = parent.cancel;
        task->cancel = std::move(scope);
    } else {
        task->cancel = parent.cancel;
    }
    auto state = task->state;
    run(*task, true);
    if (state->finished || state->stopped) return nullptr;
    parent.nested_child = task;
    return task;
}

// Carries a task to its next suspension or its end. With `first` set the cancel conditions are not
// tested, as cancel_when lets the first step run. The task may be erased on return unless a pass
// is holding off the sweep.
void RoutineScheduler::run(RoutineTask& task, bool first) {
    if (!first && cancel_if_due(task)) return;
    // While running is set, kill only marks the task, so the frame and promise read below still
    // exist.
    task.running = true;
    if (!play_next_step(task)) task.handle.resume();
    task.running = false;
    auto& promise = task.handle.promise();
    if (promise.error && report_fault_) report_fault_("routine failed: " + describe(promise.error));
    // A failed routine counts as finished: its awaiter goes on as after a normal end, and the
    // exception is not passed to it.
    if (task.handle.done() || promise.error) {
        task.state->finished = true;
        end(task);
    } else if (task.state->stopped) {
        kill(task);
    }
}

// The outermost cancel_when whose condition holds ends its routine, with everything that routine awaits,
// and its awaiter goes on.
bool RoutineScheduler::cancel_if_due(RoutineTask& task) {
    std::vector<CancelScope*> scopes;
    for (CancelScope* scope = task.cancel.get(); scope; scope = scope->outer.get()) scopes.push_back(scope);
    // The list was gathered from the inside out, so it is walked backwards. With scope A around B
    // it holds B, A and A is tested first; if both conditions hold, only A is marked cancelled, as
    // B's routine ends with A's.
    for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
        if (!(*scope)->root || !(*scope)->condition || !(*scope)->condition()) continue;
        (*scope)->cancelled = true;
        // Ending the root can resume its awaiter within this call, so cancelled has to be set by
        // now.
        kill(*(*scope)->root);
        return true;
    }
    return false;
}

// A routine inside a step run plays its next step instead of resuming; it resumes once the run is over.
bool RoutineScheduler::play_next_step(RoutineTask& task) {
    auto& promise = task.handle.promise();
    if (!promise.step_run) return false;
    try {
        return promise.step_run->resume_step(task.handle);
    } catch (...) {
        promise.error = std::current_exception();
        return true;
    }
}

void RoutineScheduler::kill(RoutineTask& task) {
    if (task.dead) return;
    // Set before the nested child is killed: the child's end looks for waiters and would otherwise
    // resume this routine.
    task.state->stopped = true;
    if (task.running) return;  // destroyed when it next suspends
    if (task.nested_child) kill(*task.nested_child);
    end(task);
}

void RoutineScheduler::end(RoutineTask& task) {
    if (task.dead) return;
    task.dead = true;
    // The links to this task from its state, its scope and its parent are cut first, since sweep
    // will free it.
    task.state->task = nullptr;
    if (task.cancel && task.cancel->root == &task) task.cancel->root = nullptr;
    for (auto& other : tasks_) {
        if (other->nested_child == &task) other->nested_child = nullptr;
    }
    auto handle = std::exchange(task.handle, {});
    handle.destroy();
    resume_waiters_of(task.state);
    if (passes_running_ == 0) sweep();
}

void RoutineScheduler::resume_waiters_of(const std::shared_ptr<RoutineState>& state) {
    std::vector<RoutineTask*> waiters;
    for (auto& task : tasks_) {
        // A stopped waiter is on its way out (its nested routine ends because it does).
        if (!task->dead && !task->state->stopped && task->handle &&
            task->handle.promise().wait == WaitKind::routine && task->handle.promise().awaited == state) {
            waiters.push_back(task.get());
        }
    }
    std::sort(waiters.begin(), waiters.end(),
              [](auto* x, auto* y) { return x->wait_sequence < y->wait_sequence; });
    ++passes_running_;
    for (RoutineTask* waiter : waiters) {
        if (waiter->dead) continue;
        waiter->handle.promise().awaited.reset();
        waiter->handle.promise().wait = WaitKind::none;
        run(*waiter);
    }
    --passes_running_;
}

void RoutineScheduler::resume_ready() {
    const uint64_t frame = clock_.frame_count();
    std::vector<RoutineTask*> ready;
    ++passes_running_;
    for (auto& task : tasks_) {
        if (task->dead || task->running) continue;
        auto& promise = task->handle.promise();
        // A wait begun in frame 10 is considered in frame 11 at the earliest.
        if (promise.wait_frame >= frame) continue;
        bool due = false;
        switch (promise.wait) {
            case WaitKind::scaled_seconds:
                due = clock_.scaled_us() >= promise.deadline_us;
                break;
            case WaitKind::real_seconds:
                due = clock_.real_us() >= promise.deadline_us;
                break;
            case WaitKind::next_frame:
                due = true;
                break;
            case WaitKind::condition:
                due = true;
                break;  // checked below, in order
            default:
                break;
        }
        if (due) ready.push_back(task.get());
    }
    std::sort(ready.begin(), ready.end(),
              [](auto* x, auto* y) { return x->wait_sequence < y->wait_sequence; });
    for (RoutineTask* task : ready) {
        if (task->dead) continue;
        auto& promise = task->handle.promise();
        // The condition is tested at the task's turn, so it sees what routines resumed earlier in
        // this pass have changed. If it is false, the task keeps its sequence number and with it
        // its place in the order.
        if (promise.wait == WaitKind::condition && !(promise.condition && promise.condition())) continue;
        promise.wait = WaitKind::none;
        run(*task);
    }
    --passes_running_;
    sweep();
}

void RoutineScheduler::resume_end_of_frame() {
    const uint64_t frame = clock_.frame_count();
    std::vector<RoutineTask*> ready;
    ++passes_running_;
    for (auto& task : tasks_) {
        if (task->dead) continue;
        auto& promise = task->handle.promise();
        // Unlike resume_ready, this also takes waits begun in the current frame.
        if (promise.wait == WaitKind::end_of_frame && promise.wait_frame <= frame)
            ready.push_back(task.get());
    }
    std::sort(ready.begin(), ready.end(),
              [](auto* x, auto* y) { return x->wait_sequence < y->wait_sequence; });
    for (RoutineTask* task : ready) {
        if (task->dead) continue;
        auto& promise = task->handle.promise();
        promise.wait = WaitKind::none;
        // A routine that waits for the end of the frame again from here goes on at the next one.
        run(*task);
        if (!task->dead && task->handle.promise().wait == WaitKind::end_of_frame) {
            task->handle.promise().wait_frame = frame + 1;
        }
    }
    --passes_running_;
    sweep();
}

void RoutineScheduler::stop_owned_by(const Component* owner) { stop_owned(owner, true); }

void RoutineScheduler::stop_on_hiding(const Component* owner) { stop_owned(owner, false); }

void RoutineScheduler::stop_owned(const Component* owner, bool lasting_too) {
    ++passes_running_;
    // Goes by index because kill can resume waiters that start new routines, and tasks_ may then
    // reallocate; the raised passes_running_ keeps sweep from shifting the entries.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.dead && task.owner == owner && (lasting_too || !task.lasting)) kill(task);
    }
    --passes_running_;
    if (passes_running_ == 0) sweep();
}

size_t RoutineScheduler::live_count() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->dead; }));
}

// The coroutine frames are already destroyed by end. This frees only the task records; a state
// shared with a handle lives on.
void RoutineScheduler::sweep() {
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& task) { return task->dead; });
}

}  // namespace engine
