#include "platform/backend/SendQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "platform/backend/Client.h"

namespace backend {

SendQueue::SendQueue(Client& client) : client_(client) {
    client_.line_back() += [this] { polls_to_wait_ = 0; };
}

bool SendQueue::start(bool log, ExceptionHandler on_exception) {
    if (started_) return false;
    started_ = true;
    ++starts_;
    paused_ = false;
    log_ = log;
    on_exception_ = std::move(on_exception);
    return true;
}

void SendQueue::enqueue(Call call, Done done) { waiting_.push_back({std::move(call), std::move(done)}); }

Answer SendQueue::send(const Entry& entry) {
    try {
        return entry.call(client_);
    } catch (const std::exception& failure) {
        if (on_exception_) on_exception_(failure.what());
        return Answer::filled(Result{false, "500", failure.what(), nlohmann::json::object()});
    }
}

void SendQueue::poll() {
    if (!started_ || paused_ || in_flight_ || waiting_.empty()) return;
    if (polls_to_wait_ > 0) {
        --polls_to_wait_;
        return;
    }
    in_flight_ = true;
    send(waiting_.front()).then([this, started = starts_](const Result& result) {
        // An answer of a call from before a stop belongs to no entry any more.
        if (started == starts_) answered(result);
    });
}

void SendQueue::answered(const Result& result) {
    in_flight_ = false;
    if (result.status_code == "408") {
        if (!outage_ && log_) engine::log("send queue: no answer, the calls wait for the service");
        outage_ = true;
        back_off_polls_ = std::clamp(back_off_polls_ * 2, first_back_off_polls, longest_back_off_polls);
        polls_to_wait_ = back_off_polls_;
        return;
    }
    outage_ = false;
    back_off_polls_ = 0;
    if (log_) engine::log("send queue: answered " + result.status_code);
    Entry entry = std::move(waiting_.front());
    waiting_.pop_front();
    if (entry.done) entry.done(result);
}

void SendQueue::stop() {
    if (!started_) return;
    // What is on its way goes on without its callback; the rest goes out now.
    if (in_flight_ && !waiting_.empty()) waiting_.pop_front();
    while (!waiting_.empty()) {
        send(waiting_.front());
        waiting_.pop_front();
    }
    started_ = false;
    in_flight_ = false;
    // The game is about to quit or to delete its data: what was just handed over goes now (in process
    // it is carried out inside this drain; over a line, as fast as the line sends).
    client_.drain();
}

}  // namespace backend
