#include "platform/backend/Link.h"

namespace backend {

Reply Link::send(const std::string& call, nlohmann::json args) {
    return transport_->send(Request{call, std::move(args), token_});
}

Reply Link::send_as(const std::string& token, const std::string& call, nlohmann::json args) {
    return transport_->send(Request{call, std::move(args), token});
}

Result Link::to_result(const Reply& reply) {
    if (!reply.answered) return Result{false, "408", "no answer from the service", nlohmann::json::object()};
    return Result{reply.is_success(), reply.status_code, reply.message, reply.body};
}

}  // namespace backend
