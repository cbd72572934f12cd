#pragma once
// The client's side of match-making and the in-game relay. Calls are queued and return at once; what
// they lead to the service pushes ("match" and "relay" events, a call's own before its answer), and the
// events are handled only inside the client's poll, on the game thread. A line lost while the in-game
// server is joined is that server left (code 1); a failure of the service itself (a "5xx" answer to a
// match call) fires `exception` once until a match call succeeds again. Codes: 0 success, 1 failure,
// 9 invalid operation, 10009 match-making cancelled.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/Event.h"
#include "platform/backend/Link.h"

namespace backend {

enum class MatchType { random };
enum class MatchMode { one_on_one };

struct RoomInfo {
    std::string address;
    int port = 0;
    std::string token;
};

struct SessionInfo {
    int64_t session_id = 0;
    std::string nickname;
};

struct MatchResult {
    std::vector<int64_t> winners, losers, draws;
};

class MatchClient {
  public:
    struct Events {
        Event<int> match_making_server_joined;
        Event<int> match_making_server_left;
        Event<int> match_room_created;
        Event<int, const RoomInfo&> match_making_response;
        Event<int> in_game_server_joined;
        Event<int> in_game_server_left;
        Event<int, const std::vector<SessionInfo>&> session_list;
        Event<const SessionInfo&> player_access;
        Event<> in_game_start;
        Event<int64_t> player_offline;
        Event<int64_t, const std::vector<uint8_t>&> relay_message;
        Event<const MatchResult&> match_result;
        // A failure of the match service itself, such as a lost line.
        Event<const std::string&> exception;
    };

    explicit MatchClient(Link& link);
    Events& events() { return events_; }

    Answer join_match_making_server();
    Answer leave_match_making_server();
    Answer create_match_room();
    Answer request_match_making(MatchType type, MatchMode mode, const std::string& match_card);
    Answer cancel_match_making();
    Answer join_in_game_server(const std::string& address, int port, bool reconnect);
    Answer join_game_room(const std::string& room_token);
    Answer leave_in_game_server();
    Answer send_to_game_room(const std::vector<uint8_t>& bytes);
    Answer report_match_end(const MatchResult& result);
    // 0 until the in-game server is joined.
    int64_t own_session_id() const { return own_session_id_; }

  private:
    // A match call; an unanswered one while in game is the in-game server lost.
    Answer call(const std::string& name, nlohmann::json args = nlohmann::json::object());
    void lost();
    void dispatch(const nlohmann::json& event);
    void answered(const std::string& name, const Result& result);

    Link& link_;
    Events events_;
    int64_t own_session_id_ = 0;
    bool failing_ = false;
};

}  // namespace backend
