#pragma once
// The server's side of the protocol without the network: one frame in, one frame out, for any number of
// connections on any threads. Calls run side by side, each on a database connection of its own (the
// service is safe with many threads, Service.h); the gate's lock guards only its own session table.
//
// Sessions: a session token belongs to the connection whose call issued it (or, for a token issued
// before the server started, to the first connection that presents it), until that connection closes;
// another connection presenting it, on this server or another of its group, is refused with "403", so no
// peer sends as another's session (SessionClaims.h: a claim of a server that died is taken over).
// A connection holds its latest max_tokens tokens (a signed-in player has one, and briefly an earlier one
// it withdraws); presenting a newer one releases the oldest, so a player whose token is renewed again and
// again keeps playing while the table stays bounded. Operator frames need the server's operator key ("401"
// otherwise), and come only over a line no one else reads (loopback or TLS: "403" otherwise). A fault
// inside the service answers its frame with "500" and is logged; nothing a frame holds
// stops the server.
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "platform/backend/Service.h"
#include "platform/backend/net/Protocol.h"

namespace backend {

class ServerGate {
  public:
    static constexpr size_t max_tokens = 4;

    ServerGate(Service& service, std::string operator_key);

    // A new connection, whose events the service hands to `pushes` (which must only queue them). peer: the
    // address the connection came from, for the service's login limits ("" when unknown); may_operate:
    // whether the line is one the operator's key may cross.
    ConnectionId open(PushSink pushes, const std::string& peer = "", bool may_operate = true);
    // Ends the connection's matches and notifications and frees its tokens.
    void close(ConnectionId connection);
    wire::Bytes take(ConnectionId connection, std::string_view frame);

  private:
    nlohmann::json call(ConnectionId connection, const nlohmann::json& frame);
    nlohmann::json operator_command(ConnectionId connection, const nlohmann::json& frame);
    nlohmann::json fault(int64_t id, const std::exception& broken);
    // Why the token may not be used on this connection, or "" when it may (it is then the connection's).
    // Takes the lock itself.
    std::string claim(ConnectionId connection, const std::string& token);

    Service& service_;
    const std::string operator_key_;
    std::mutex lock_;
    // This server's claims, so that a line's every call after its first needs no query.
    std::map<std::string, ConnectionId> token_owner_;
    std::map<ConnectionId, std::deque<std::string>> tokens_;  // oldest first
    std::set<ConnectionId> not_for_the_operator_;
};

}  // namespace backend
