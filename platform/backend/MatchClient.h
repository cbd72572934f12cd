#pragma once
// The client's side of match-making and the in-game relay. Calls return at
// once; what they lead to arrives as events, and events are handled only
// inside poll(), on the calling thread. Codes: 0 success, 1 failure, 9
// invalid operation, 10009 match-making cancelled.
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

    explicit MatchClient(Link& link) : link_(link) {}
    Events& events() { return events_; }

    Result join_match_making_server();
    Result leave_match_making_server();
    Result create_match_room();
    Result request_match_making(MatchType type, MatchMode mode, const std::string& match_card);
    Result cancel_match_making();
    Result join_in_game_server(const std::string& address, int port, bool reconnect);
    Result join_game_room(const std::string& room_token);
    Result leave_in_game_server();
    Result send_to_game_room(const std::vector<uint8_t>& bytes);
    Result report_match_end(const MatchResult& result);
    // 0 until the in-game server is joined.
    int64_t own_session_id() const { return own_session_id_; }

    void poll();

  private:
    void dispatch(const nlohmann::json& event);

    Link& link_;
    Events events_;
    int64_t own_session_id_ = 0;
};

}  // namespace backend
