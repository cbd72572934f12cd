/*
 * Connects coroutine code to the scheduler: an awaitable writes what it waits for into the
 * awaiting routine's promise, where the scheduler later reads it to decide when to resume. Time,
 * frame and condition waits only record themselves; awaiting a routine starts it nested in the
 * awaiting one and may not suspend at all. A wait that suspends also takes a fresh sequence
 * number, which fixes its place in the order of resuming.
 */
#include "engine/routine/Routine.h"

#include <cmath>

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Clock.h"

namespace engine {

void RoutineHandle::stop() {
    if (!state_ || state_->finished || state_->stopped) return;
    state_->stopped = true;
    // A running routine's frame is on the call stack and cannot be destroyed here; the mark alone
    // makes the scheduler end it when it next suspends.
    if (RoutineTask* task = state_->task; task && !task->running) task->scheduler->kill(*task);
}

// Kept rather than rethrown, so that the scheduler can report it once the resume has returned.
void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), nullptr}; }

namespace {

// The awaiting routine waits for `routine`, started inside it, unless that one ended at once.
bool await_nested(Routine::Handle handle, Routine routine, std::shared_ptr<CancelScope> scope) {
    RoutineTask* parent = handle.promise().task;
    RoutineTask* child_task = parent->scheduler->start_nested(*parent, std::move(routine), std::move(scope));
    if (!child_task) return false;  // ended at once: go on without waiting
    // The child has already run inside start_nested, so the wait is recorded only once the child
    // is known to be still going.
    auto& promise = handle.promise();
    promise.wait = WaitKind::routine;
    promise.awaited = child_task->state;
    parent->wait_sequence = parent->scheduler->next_wait_sequence();
    return true;
}

}  // namespace

bool Routine::Awaiter::await_suspend(Routine::Handle handle) {
    return await_nested(handle, std::move(routine), nullptr);
}

CancelAwaiter cancel_when(std::function<bool()> condition, Routine routine) {
    auto scope = std::make_shared<CancelScope>();
    scope->condition = std::move(condition);
    return CancelAwaiter{std::move(routine), std::move(scope)};
}

bool CancelAwaiter::await_suspend(Routine::Handle handle) {
    // The scope is copied, not moved: await_resume still reads cancelled from it after the routine
    // is gone.
    return await_nested(handle, std::move(routine), scope);
}

bool WaitAwaiter::await_suspend(Routine::Handle handle) {
    auto& promise = handle.promise();
    RoutineTask* task = promise.task;
    const Clock& clock = task->scheduler->clock();
    promise.wait = kind;
    // resume_ready passes over waits begun in the current frame, so even zero seconds last until a
    // later one.
    promise.wait_frame = clock.frame_count();
    promise.condition = {};
    promise.awaited = {};
    switch (kind) {
        case WaitKind::scaled_seconds:
            promise.deadline_us = clock.scaled_us() + std::llround(seconds * 1e6);
            break;
        case WaitKind::real_seconds:
            promise.deadline_us = clock.real_us() + std::llround(seconds * 1e6);
            break;
        case WaitKind::condition:
            // Moved into the promise because the awaiter may be a temporary that dies when this
            // call returns.
            promise.condition = std::move(condition);
            break;
        case WaitKind::routine:
            // False lets the caller go on at once: a routine that has already ended would never
            // wake it.
            if (!awaited || awaited->finished || awaited->stopped) return false;
            promise.awaited = awaited;
            break;
        default:
            break;
    }
    task->wait_sequence = task->scheduler->next_wait_sequence();
    return true;
}

WaitAwaiter seconds(double duration) { return {WaitKind::scaled_seconds, duration, {}, {}}; }
WaitAwaiter real_seconds(double duration) { return {WaitKind::real_seconds, duration, {}, {}}; }
WaitAwaiter next_frame() { return {WaitKind::next_frame, 0, {}, {}}; }
WaitAwaiter end_of_frame() { return {WaitKind::end_of_frame, 0, {}, {}}; }
WaitAwaiter until(std::function<bool()> condition) {
    return {WaitKind::condition, 0, std::move(condition), {}};
}
WaitAwaiter finished(const RoutineHandle& handle) { return {WaitKind::routine, 0, {}, handle.state()}; }

}  // namespace engine
