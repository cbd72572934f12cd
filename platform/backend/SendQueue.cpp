#include "platform/backend/SendQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace backend {

bool SendQueue::start(bool log, ExceptionHandler on_exception) {
    if (started_) return false;
    started_ = true;
    paused_ = false;
    log_ = log;
    on_exception_ = std::move(on_exception);
    return true;
}

void SendQueue::enqueue(Call call, Done done) { waiting_.push_back({std::move(call), std::move(done)}); }

Result SendQueue::send(const Entry& entry) {
    try {
        Result result = entry.call(client_);
        if (log_) engine::log("send queue: answered " + result.status_code);
        return result;
    } catch (const std::exception& failure) {
        if (on_exception_) on_exception_(failure.what());
        return Result{false, "500", failure.what(), nlohmann::json::object()};
    }
}

void SendQueue::poll() {
    if (!started_ || paused_) return;
    // Callbacks may queue more; those go out at the next poll.
    std::deque<Entry> batch;
    batch.swap(waiting_);
    for (auto& entry : batch) {
        Result result = send(entry);
        if (entry.done) entry.done(result);
    }
}

void SendQueue::stop() {
    if (!started_) return;
    while (!waiting_.empty()) {
        Entry entry = std::move(waiting_.front());
        waiting_.pop_front();
        send(entry);
    }
    started_ = false;
}

}  // namespace backend
