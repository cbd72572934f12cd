#pragma once
// Match-making and the in-game relay, kept in memory. Two connections that
// ask for a random one-against-one match with the same match card are
// paired into a room; each then joins the in-game server at the room's
// address and port and the room with its token, and the room starts once
// both are in. Relay bytes go to the room's other sessions with the
// sender's session id. Events go to the connection's push sink as they happen ("relay" for relay
// messages, "match" for the others, each the event a poll would list), or wait for its poll when it
// has none. Players and rooms are kept by MatchRecords.h: in memory for a service alone, in the store
// for a group of servers, whose players meet across servers (a connection's events go over the bus to
// its own server) and whose rooms outlive a server that dies (its players leave their rooms as a closed
// line's do, seen by the group's upkeep).
//
// The server decides a room's result, not the first report: a report that
// concedes (the reporter loses, the other wins) ends the room at once; else
// once both players relayed their finish times ("over&SECONDS"), the lower
// time wins (equal times draw), whatever the report says; else both players'
// reports must agree. A report that cannot end the room yet, or that the
// times contradict, is answered "409"; one naming a session id outside the
// room "400". A player whose opponent leaves a started room unfinished wins
// it. Each win (a draw counts) is counted for the race-wins board
// (LeaderboardStore::count_match_won), and so is a search that waited at
// least ai_fallback_seconds before it was given up: the game then races the
// computer.
//
// Calls: join_match_making_server, leave_match_making_server,
// create_match_room, request_match_making, cancel_match_making,
// join_in_game_server, join_game_room, leave_in_game_server,
// send_to_game_room, report_match_end, poll_match_events.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AccountStore.h"
#include "platform/backend/CallTable.h"
#include "platform/backend/LeaderboardStore.h"
#include "platform/backend/MatchRecords.h"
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
    // How long the game searches before it races the computer instead.
    static constexpr int64_t ai_fallback_seconds = 10;

    MatchServer(std::unique_ptr<MatchRecords> records, AccountStore& accounts, LeaderboardStore& leaderboards,
                PushSinks& sinks)
        : records_(std::move(records)), accounts_(accounts), leaderboards_(leaderboards), sinks_(sinks) {}
    void register_calls(CallTable& calls);
    void disconnect(ConnectionId connection);
    // Takes the players of a server that is gone out of their rooms and searches.
    void leave_for(int64_t gone_server);

  private:
    using View = MatchRecords::View;
    using Player = MatchPlayer;
    using Room = MatchRoom;
    using Outcome = MatchOutcome;

    // Runs a call's work as one change of the records; its reply, or its CallError.
    Reply changing(const std::function<Reply(View&)>& work);
    void deliver(const std::vector<MatchEvent>& events);
    Player& player(View& v, const CallContext& context);
    void to_room(View& v, const Room& room, const nlohmann::json& event, ConnectionId except = 0);
    void pair(View& v, ConnectionId asking, const std::string& card);
    void leave_room(View& v, ConnectionId connection);
    void stop_waiting(Player& player, int64_t now);
    // Ends the room with this result: every player is told, and the winners and drawers counted.
    void finish(View& v, Room& room, const Outcome& outcome);
    std::optional<Outcome> decided_by_times(const Room& room) const;
    std::vector<int64_t> sessions_of(View& v, const Room& room) const;
    Reply request_match(View& v, const CallContext& context, const nlohmann::json& args);
    Reply join_in_game_server(View& v, const CallContext& context, const nlohmann::json& args);
    Reply join_game_room(View& v, const CallContext& context, const nlohmann::json& args);
    Reply send_to_room(View& v, const CallContext& context, const nlohmann::json& args);
    Reply report_end(View& v, const CallContext& context, const nlohmann::json& args);

    std::unique_ptr<MatchRecords> records_;
    AccountStore& accounts_;
    LeaderboardStore& leaderboards_;
    PushSinks& sinks_;
    // What connections without a push sink wait to poll.
    std::mutex waiting_mutex_;
    std::map<ConnectionId, nlohmann::json> waiting_;
};

}  // namespace backend
