#include "platform/backend/Link.h"

#include <optional>

namespace backend {

Reply Link::send(const std::string& call, nlohmann::json args) {
    return exchange(Request{call, std::move(args), token_});
}

Reply Link::send_as(const std::string& token, const std::string& call, nlohmann::json args) {
    return exchange(Request{call, std::move(args), token});
}

Reply Link::exchange(Request request) {
    // Until every caller awaits its answer, a call still drains the line until it is answered.
    std::optional<Reply> answer;
    transport_->submit(std::move(request), [&answer](Reply reply) { answer = std::move(reply); });
    while (!answer) transport_->drain();
    return *std::move(answer);
}

Result Link::to_result(const Reply& reply) {
    if (!reply.answered) return Result{false, "408", "no answer from the service", nlohmann::json::object()};
    return Result{reply.is_success(), reply.status_code, reply.message, reply.body};
}

}  // namespace backend
