#pragma once
// A client's line to the service: sends a call with the session token and
// turns the reply into a Result. A call that gets no answer fails with
// status "408".
#include <memory>
#include <string>

#include "platform/backend/Result.h"
#include "platform/backend/Transport.h"

namespace backend {

class Link {
  public:
    explicit Link(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

    Reply send(const std::string& call, nlohmann::json args = nlohmann::json::object());
    // A call in another session of this install, named by its token.
    Reply send_as(const std::string& token, const std::string& call, nlohmann::json args);
    Result call(const std::string& call, nlohmann::json args = nlohmann::json::object()) {
        return to_result(send(call, std::move(args)));
    }
    static Result to_result(const Reply& reply);

    const std::string& token() const { return token_; }
    void set_token(std::string token) { token_ = std::move(token); }

  private:
    Reply exchange(Request request);

    std::unique_ptr<Transport> transport_;
    std::string token_;
};

}  // namespace backend
