#pragma once
// Which connection each session token is used on, for every server of a store: a token is its first
// connection's (or its issuing one's) until that connection closes, and another connection presenting it
// is refused, on this server or another. A claim of a server that is gone (killed, say) is taken over by
// the next connection that presents the token, so a game whose server died goes on with its session on
// another. Tokens are kept as their SHA-256, never in the clear.
#include <string>

#include "platform/backend/Bus.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class SessionClaims {
  public:
    SessionClaims(ServiceDatabase& database, Bus& bus) : database_(database), bus_(bus) {}

    // Whether the token may be used on the connection; it is then the connection's.
    bool claim(ConnectionId connection, const std::string& token);
    void release(ConnectionId connection, const std::string& token);
    void release_all(ConnectionId connection);
    // Lets go of what an earlier run of this server claimed: a server starting again has none of the
    // lines it had.
    void forget_earlier_runs() { forget_server(bus_.server()); }
    // Lets go of every claim of the server of this number (one that is gone).
    void forget_server(int64_t server);

  private:
    ServiceDatabase& database_;
    Bus& bus_;
};

}  // namespace backend
