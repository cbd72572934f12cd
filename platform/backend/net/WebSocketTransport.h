#pragma once
// The transport of a game whose backend is a server: one WebSocket line to it, run on a thread of its
// own, so the game's thread never waits for the network, not even while the transport is made or
// destroyed (the goodbye waits at most `farewell`).
//
// The line opens as the transport is made. Calls queue and go out in order once it is open; their
// answers and the server's pushed events wait in an inbox that drain() empties, in arrival order, on
// the thread that calls it (never waiting for the line's thread: what that one is handing in just then
// waits for the next drain). A call goes unanswered (answered=false) when the line is lost before its
// answer, when it is made while the line is down, or when no answer came within answer_timeout: the
// line is then closed, since a server that stops answering is as good as gone. A lost line is opened
// again after a back-off that doubles from first_retry up to last_retry, on the next server given when
// several are (Endpoint.h), so a game whose server dies goes on with another of its group. The first loss of
// an outage pushes {"line", {"state": "lost"}}, before the calls it leaves unanswered, and the line's
// return {"line", {"state": "back"}}.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Transport.h"
#include "platform/backend/net/Endpoint.h"
#include "platform/backend/net/Protocol.h"

namespace backend {

class WebSocketTransport : public Transport {
  public:
    static constexpr std::chrono::seconds answer_timeout{6};
    // How long connecting and the WebSocket handshake may take before the line counts as lost.
    static constexpr std::chrono::seconds open_timeout{3};
    static constexpr std::chrono::milliseconds first_retry{100};
    static constexpr std::chrono::milliseconds last_retry{2000};
    static constexpr std::chrono::milliseconds farewell{250};

    explicit WebSocketTransport(Endpoint server, std::function<bool()> reachable = {});
    ~WebSocketTransport() override;
    WebSocketTransport(const WebSocketTransport&) = delete;
    WebSocketTransport& operator=(const WebSocketTransport&) = delete;

    void submit(Request request, std::function<void(Reply)> done) override;
    void drain() override;
    void on_pushed(std::function<void(const Pushed&)> handler) override;

    // These two wait for their answer, so they are for the operator tool and tests, never the game.
    // An operator command run by the server, with the server's operator key.
    wire::OperatorAnswer run_operator(const std::string& key, const std::vector<std::string>& args);
    // Sends the bytes as one frame as they are and reads the answer: for tests of what the server
    // refuses. Nothing when the line was lost, and then `close_code` tells why.
    std::optional<nlohmann::json> exchange_raw(const wire::Bytes& bytes);
    // The WebSocket close code the server gave when it last closed the line (0: none).
    int close_code() const;
    // Waits, at most `longest`, until an answer or a pushed event is in for drain(); whether one is.
    // For a bench that times what a peer relays without spinning on drain().
    bool wait_for_arrival(std::chrono::microseconds longest);

  private:
    struct Line;
    std::optional<nlohmann::json> wait_for(wire::Bytes bytes);

    std::function<bool()> reachable_;
    std::unique_ptr<Line> line_;
    // The calls whose answers the game waits for, by id; only the game's thread touches it.
    std::map<int64_t, std::function<void(Reply)>> waiting_;
    std::function<void(const Pushed&)> pushed_;
};

}  // namespace backend
