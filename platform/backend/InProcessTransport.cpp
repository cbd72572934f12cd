#include "platform/backend/InProcessTransport.h"

namespace backend {

InProcessTransport::InProcessTransport(Service& service, std::function<bool()> reachable)
    : service_(service), reachable_(std::move(reachable)) {
    open();
}

InProcessTransport::~InProcessTransport() { close(); }

void InProcessTransport::open() {
    connection_ = service_.connect();
    line_up_ = true;
    // The sink runs under the service's locks: it only queues.
    service_.set_push_sink(connection_, [inbox = inbox_](const Pushed& event) {
        std::lock_guard held(inbox->mutex);
        inbox->events.push_back(event);
    });
}

void InProcessTransport::close() {
    line_up_ = false;
    service_.disconnect(connection_);
    std::lock_guard held(inbox_->mutex);
    inbox_->events.clear();
}

void InProcessTransport::submit(Request request, std::function<void(Reply)> done) {
    waiting_.push_back({std::move(request), std::move(done)});
}

void InProcessTransport::push(const Pushed& event) {
    if (pushed_) pushed_(event);
}

void InProcessTransport::hand_over_pushed() {
    std::deque<Pushed> arrived;
    {
        std::lock_guard held(inbox_->mutex);
        arrived.swap(inbox_->events);
    }
    for (const Pushed& event : arrived) push(event);
}

void InProcessTransport::drain() {
    const bool up = !reachable_ || reachable_();
    if (up != line_up_) {
        up ? open() : close();
        push({"line", {{"state", up ? "back" : "lost"}}});
    }
    // What other connections' calls pushed since the last drain comes first.
    hand_over_pushed();
    // What the answers' handlers submit is carried out at the next drain.
    std::deque<Waiting> batch;
    batch.swap(waiting_);
    for (auto& call : batch) {
        Reply reply = line_up_ ? service_.handle(connection_, call.request) : Reply{false, "", "unreachable"};
        hand_over_pushed();
        if (call.done) call.done(std::move(reply));
    }
}

}  // namespace backend
