#include "engine/routine/StepRun.h"

namespace engine {

bool StepRun::await_suspend(Routine::Handle handle) {
    handle.promise().step_run = this;
    try {
        return resume_step(handle);
    } catch (...) {
        handle.promise().step_run = nullptr;  // the error reaches the routine, which may go on
        throw;
    }
}

bool StepRun::resume_step(Routine::Handle handle) {
    while (next_ < count_) {
        WaitAwaiter wait = step_(next_++);
        if (wait.await_suspend(handle)) return true;
    }
    handle.promise().step_run = nullptr;
    return false;
}

}  // namespace engine
