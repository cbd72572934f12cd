#pragma once
// The race's line to the match service: which of its servers the race has joined (the match-making
// server, then the in-game server and its room), the room's token, the opponent's sessions and the
// name the service's account record gives the opponent, and how often match-making may be asked again.
// Every call is skipped while the game has no signed-in backend client; the events the service answers
// with reach the race through the hub multi_event, and the race hands them here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class MatchClient;
}

namespace race {

class MatchLink {
  public:
    bool isConnectMatchServer = false;
    bool isConnectInGameServer = false;
    bool isJoinGameRoom = false;
    std::string inGameRoomToken;
    std::vector<int64_t> sessionIdList;
    // The opponent's nickname as the backend's account record gives it; the staff bonus reads this one,
    // never a nickname a peer relays.
    std::string op_account_nick;
    int match_attempts = 0;

    // The signed-in client's match service, or null.
    static backend::MatchClient* service();

    void join_match_making();
    // The match-making server's answer: on success it asks for a room and gives true; on a failure it
    // leaves the server again and gives false.
    bool match_making_joined(int code);
    void request_match(const char* card);
    // A match was made: joins its in-game server with the room's token, unless joined already (false).
    bool join_in_game_server(const std::string& address, int port, const std::string& token);
    void cancel_match_making();
    // The in-game server took us: joins the room once, with the token the match gave.
    void in_game_server_joined();
    // A player in the room; our own session is not an opponent.
    void add_player(int64_t session, const std::string& nickname, int64_t own);
    // Leaves whatever match connection is open.
    void leave_all();
    void leave_match_making();
    // Relays a text to the room, while the in-game server is joined.
    void send(const std::string& text) const;
    void report(const std::vector<int64_t>& winners, const std::vector<int64_t>& losers,
                const std::vector<int64_t>& draws) const;
    int64_t own_session() const;
    int64_t opponent() const { return sessionIdList.empty() ? 0 : sessionIdList.front(); }

    // The pause before match-making is asked again, longer with each attempt; none once six were made.
    std::optional<float> next_retry();
};

}  // namespace race
