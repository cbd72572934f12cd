#include "platform/backend/InProcessTransport.h"

namespace backend {

InProcessTransport::InProcessTransport(Service& service, std::function<bool()> reachable)
    : service_(service), connection_(service.connect()), reachable_(std::move(reachable)) {}

InProcessTransport::~InProcessTransport() { service_.disconnect(connection_); }

void InProcessTransport::submit(Request request, std::function<void(Reply)> done) {
    waiting_.push_back({std::move(request), std::move(done)});
}

void InProcessTransport::push(Pushed event) {
    if (pushed_) pushed_(event);
}

Reply InProcessTransport::carry_out(const Request& request) {
    if (!line_up_) return Reply{false, "", "unreachable"};
    if (auto quiet = service_.quiet_poll(connection_, request)) return *std::move(quiet);
    return service_.handle(connection_, request);
}

void InProcessTransport::drain() {
    const bool up = !reachable_ || reachable_();
    if (up != line_up_) {
        line_up_ = up;
        push({"line", {{"state", up ? "back" : "lost"}}});
    }
    // What the answers' handlers submit is carried out at the next drain.
    std::deque<Waiting> batch;
    batch.swap(waiting_);
    for (auto& call : batch) {
        Reply reply = carry_out(call.request);
        if (call.done) call.done(std::move(reply));
    }
}

}  // namespace backend
