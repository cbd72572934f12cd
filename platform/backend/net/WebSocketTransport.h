#pragma once
// The transport of a game whose backend is a server: one WebSocket line to it, opened on the first
// call and opened again on the call after a loss. A call waits for its answer at most answer_timeout;
// without one (no server, a lost line, the device offline) it goes unanswered, as over any lost
// network.
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/backend/Transport.h"
#include "platform/backend/net/Endpoint.h"
#include "platform/backend/net/Protocol.h"

namespace backend {

class WebSocketTransport : public Transport {
  public:
    static constexpr std::chrono::seconds answer_timeout{10};

    explicit WebSocketTransport(Endpoint server, std::function<bool()> reachable = {});
    ~WebSocketTransport() override;
    WebSocketTransport(const WebSocketTransport&) = delete;
    WebSocketTransport& operator=(const WebSocketTransport&) = delete;

    // For now the call still goes out and is answered inside submit; only its handler waits for drain.
    void submit(Request request, std::function<void(Reply)> done) override;
    void drain() override;
    void on_pushed(std::function<void(const Pushed&)>) override {}
    // An operator command run by the server, with the server's operator key.
    wire::OperatorAnswer run_operator(const std::string& key, const std::vector<std::string>& args);
    // Sends the bytes as one frame as they are and reads the answer: for tests of what the server
    // refuses. Nothing when the line was lost, and then `close_code` tells why.
    std::optional<nlohmann::json> exchange_raw(const wire::Bytes& bytes);
    // The WebSocket close code the server gave when it last closed the line (0: none).
    int close_code() const { return close_code_; }

  private:
    struct Line;
    Reply send(const Request& request);
    std::optional<nlohmann::json> exchange(nlohmann::json frame);
    std::optional<nlohmann::json> round_trip(const wire::Bytes& bytes, const nlohmann::json& id);

    Endpoint server_;
    std::function<bool()> reachable_;
    std::unique_ptr<Line> line_;
    int64_t next_id_ = 1;
    int close_code_ = 0;
    std::vector<std::pair<std::function<void(Reply)>, Reply>> answered_;
};

}  // namespace backend
