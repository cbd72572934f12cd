#pragma once
// Match-making and the in-game relay, kept in memory. Two connections that
// ask for a random one-against-one match with the same match card are
// paired into a room; each then joins the in-game server at the room's
// address and port and the room with its token, and the room starts once
// both are in. Relay bytes go to the room's other sessions with the
// sender's session id; the first match-end report ends the room for all.
// Events go to the connection's push sink as they happen ("relay" for relay
// messages, "match" for the others, each the event a poll would list), or
// wait for its poll when it has none.
//
// Calls: join_match_making_server, leave_match_making_server,
// create_match_room, request_match_making, cancel_match_making,
// join_in_game_server, join_game_room, leave_in_game_server,
// send_to_game_room, report_match_end, poll_match_events.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AccountStore.h"
#include "platform/backend/CallTable.h"
#include "platform/backend/PushSinks.h"

namespace backend {

class MatchServer {
  public:
    static constexpr const char* server_address = "127.0.0.1";
    static constexpr int server_port = 37100;
    static constexpr size_t max_relay_bytes = 1024;
    // A connection that stops polling keeps only its newest events.
    static constexpr size_t max_waiting_events = 1000;
    // Result codes carried by the events.
    static constexpr int code_success = 0;
    static constexpr int code_failed = 1;
    static constexpr int code_invalid_operation = 9;
    static constexpr int code_cancelled = 10009;

    MatchServer(AccountStore& accounts, PushSinks& sinks) : accounts_(accounts), sinks_(sinks) {}
    void register_calls(CallTable& calls);
    void disconnect(ConnectionId connection);

  private:
    struct Player {
        bool on_match_server = false;
        bool room_created = false;
        std::optional<std::string> waiting_card;
        std::string account;
        std::string room;  // token of the matched room
        int64_t session_id = 0;
        bool in_room = false;
        nlohmann::json events = nlohmann::json::array();
    };
    struct Room {
        std::vector<ConnectionId> matched, joined;
        bool finished = false;
    };

    Player& player(const CallContext& context);
    void push(ConnectionId to, nlohmann::json event);
    void to_room(const Room& room, const nlohmann::json& event, ConnectionId except = 0);
    void pair(ConnectionId asking, const std::string& card);
    void leave_room(ConnectionId connection);

    Reply request_match(const CallContext& context, const nlohmann::json& args);
    Reply join_in_game_server(const CallContext& context, const nlohmann::json& args);
    Reply join_game_room(const CallContext& context, const nlohmann::json& args);
    Reply send_to_room(const CallContext& context, const nlohmann::json& args);
    Reply report_end(const CallContext& context, const nlohmann::json& args);

    AccountStore& accounts_;
    PushSinks& sinks_;
    std::mutex mutex_;
    std::map<ConnectionId, Player> players_;
    std::map<std::string, Room> rooms_;
    int64_t next_session_ = 1;
};

}  // namespace backend
