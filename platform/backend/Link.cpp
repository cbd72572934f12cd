/*
 * Turns transport replies into filled answers, and pushed events into the line's own state or the
 * pushed event. A call goes through submit, whose callback either hands the result over at once or
 * parks it in held_ until drains_ reaches its due number. Since drains_ grows only in drain, a
 * parked answer moves on only while the client keeps polling.
 */
#include "platform/backend/Link.h"

#include "engine/core/Log.h"
#include "platform/backend/PeerValues.h"

namespace backend {

Link::Link(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {
    transport_->on_pushed([this](const Pushed& event) {
        if (event.kind == "line")
            line_event(event);
        else
            pushed.fire(event);
    });
}

Answer Link::call(const std::string& call, nlohmann::json args, std::function<void(Result&)> first) {
    return submit(Request{call, std::move(args), token_}, std::move(first));
}

Answer Link::call_as(const std::string& token, const std::string& call, nlohmann::json args) {
    return submit(Request{call, std::move(args), token}, {});
}

Answer Link::submit(Request request, std::function<void(Result&)> first) {
    Answer answer;
    transport_->submit(std::move(request), [this, answer, first = std::move(first)](Reply reply) {
        auto hand_over = [answer, first, result = to_result(reply)]() mutable {
            if (first) first(result);
            answer.fill(std::move(result));
        };
        // An unanswered call is not held back, whatever its delay, so its "408" goes out at once.
        if (reply.answered && reply.delay_polls > 0)
            held_.push_back({drains_ + reply.delay_polls, std::move(hand_over)});
        else
            hand_over();
    });
    return answer;
}

void Link::drain() {
    // Raised before the transport runs: a reply that arrives in drain 5 with a delay of 2 is due
    // at 7, two drains on.
    ++drains_;
    transport_->drain();
    // Held answers are handed over in the order they arrived; what they lead to may hold more.
    std::vector<Held> due;
    for (auto held = held_.begin(); held != held_.end();) {
        if (held->due_drain > drains_) {
            ++held;
            continue;
        }
        due.push_back(std::move(*held));
        held = held_.erase(held);
    }
    for (auto& held : due) held.hand_over();
}

void Link::line_event(const Pushed& event) {
    const bool up = text_member(event.body, "state") == "back";
    // line_up_ starts true, so a "back" with no outage before it logs and fires nothing.
    if (up == line_up_) return;
    line_up_ = up;
    engine::log(up ? "backend: the line to the service is back" : "backend: the line to the service is lost");
    (up ? line_back : line_lost).fire();
}

Result Link::to_result(const Reply& reply) {
    if (!reply.answered) return Result{false, "408", "no answer from the service", nlohmann::json::object()};
    return Result{reply.is_success(), reply.status_code, reply.message, reply.body};
}

}  // namespace backend
