/*
 * Sends match calls over the Link and turns what the service pushes back into typed events.
 * Answers pass through answered, which watches for lost lines and service failures, while pushed
 * bodies go through dispatch, which picks the event by its "type" text. Both paths share
 * own_session_id_, where a value other than 0 means the in-game server is joined.
 */
#include "platform/backend/MatchClient.h"

#include <limits>

#include "platform/backend/PeerValues.h"

namespace backend {

MatchClient::MatchClient(Link& link) : link_(link) {
    link_.pushed += [this](const Pushed& event) {
        if ((event.kind == "match" || event.kind == "relay") && event.body.is_object()) dispatch(event.body);
    };
    link_.line_lost += [this] { lost(); };
}

Answer MatchClient::call(const std::string& name, nlohmann::json args) {
    // answered goes in as the Link's first callback, so the session id and failure state are up to
    // date before the caller sees the result.
    return link_.call(name, std::move(args), [this, name](Result& result) { answered(name, result); });
}

// Only a success clears failing_; a "4xx" answer leaves it as it is. The answers 500, 404, 503,
// 200, 500 therefore fire exception twice, for the first and the last.
void MatchClient::answered(const std::string& name, const Result& result) {
    if (result.status_code == "408") return lost();
    if (result.is_success()) {
        failing_ = false;
    } else if (result.status_code.starts_with('5') && !failing_) {
        failing_ = true;
        events_.exception.fire(name + ": " + result.status_code + " " + result.message);
    }
}

// A lost line can arrive here several times, from line_lost and from each unanswered call.
// Clearing the id before firing lets only the first one through, and a handler already reads 0.
void MatchClient::lost() {
    if (own_session_id_ == 0) return;
    own_session_id_ = 0;
    events_.in_game_server_left.fire(1);
}

Answer MatchClient::join_match_making_server() { return call("join_match_making_server"); }
Answer MatchClient::leave_match_making_server() { return call("leave_match_making_server"); }
Answer MatchClient::create_match_room() { return call("create_match_room"); }
Answer MatchClient::cancel_match_making() { return call("cancel_match_making"); }
Answer MatchClient::join_game_room(const std::string& room_token) {
    return call("join_game_room", {{"token", room_token}});
}

// Type and mode have one value each, so the arguments are ignored and fixed texts are sent.
Answer MatchClient::request_match_making(MatchType, MatchMode, const std::string& match_card) {
    return call("request_match_making", {{"type", "random"}, {"mode", "one_on_one"}, {"card", match_card}});
}

Answer MatchClient::join_in_game_server(const std::string& address, int port, bool reconnect) {
    return call("join_in_game_server", {{"address", address}, {"port", port}, {"reconnect", reconnect}});
}

Answer MatchClient::leave_in_game_server() {
    // Cleared before the call goes out, so that a line lost while leaving is not reported as the
    // in-game server left.
    own_session_id_ = 0;
    return call("leave_in_game_server");
}

Answer MatchClient::send_to_game_room(const std::vector<uint8_t>& bytes) {
    return call("send_to_game_room", {{"bytes", nlohmann::json::binary(bytes)}});
}

Answer MatchClient::report_match_end(const MatchResult& result) {
    nlohmann::json args = nlohmann::json::object();
    // Lists the verdict does not use stay absent.
    if (!result.winners.empty()) args["winners"] = result.winners;
    if (!result.losers.empty()) args["losers"] = result.losers;
    if (!result.draws.empty()) args["draws"] = result.draws;
    return call("report_match_end", args);
}

void MatchClient::dispatch(const nlohmann::json& event) {
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    const std::string type = text_member(event, "type");
    // The bounds keep the value well within int, so the cast loses nothing.
    const int code = static_cast<int>(whole_member(event, "code", 0, -1'000'000, 1'000'000));
    auto session = [](const nlohmann::json& of) { return whole_member(of, "session_id", 0, 0, most); };
    // A missing list, or one that is not an array, gives an empty result, and entries that are not
    // integers are skipped.
    auto ids = [&](const char* name) {
        std::vector<int64_t> list;
        if (event.contains(name) && event[name].is_array())
            for (const auto& id : event[name])
                if (id.is_number_integer()) list.push_back(id.get<int64_t>());
        return list;
    };
    if (type == "match_making_server_joined") events_.match_making_server_joined.fire(code);
    if (type == "match_making_server_left") events_.match_making_server_left.fire(code);
    if (type == "match_room_created") events_.match_room_created.fire(code);
    if (type == "match_making_response") {
        // Without a room the event still fires, with its RoomInfo read from an empty object.
        const nlohmann::json room = event.contains("room") ? event["room"] : nlohmann::json::object();
        events_.match_making_response.fire(
            code,
            RoomInfo{text_member(room, "address"), static_cast<int>(whole_member(room, "port", 0, 0, 65535)),
                     text_member(room, "token")});
    }
    if (type == "in_game_server_joined") {
        // Set before the event fires so that a handler can read own_session_id. A failed join
        // leaves the former id alone.
        if (code == 0) own_session_id_ = session(event);
        events_.in_game_server_joined.fire(code);
    }
    if (type == "in_game_server_left") events_.in_game_server_left.fire(code);
    if (type == "session_list") {
        std::vector<SessionInfo> sessions;
        if (event.contains("sessions") && event["sessions"].is_array())
            for (const auto& listed : event["sessions"])
                sessions.push_back({session(listed), text_member(listed, "nickname")});
        events_.session_list.fire(code, sessions);
    }
    if (type == "player_access") events_.player_access.fire({session(event), text_member(event, "nickname")});
    if (type == "in_game_start") events_.in_game_start.fire();
    if (type == "player_offline") events_.player_offline.fire(session(event));
    // A relay message whose bytes are not binary is dropped, since get_binary throws on any other
    // type.
    if (type == "relay" && event.contains("bytes") && event["bytes"].is_binary())
        events_.relay_message.fire(whole_member(event, "sender", 0, 0, most), event["bytes"].get_binary());
    if (type == "match_result")
        events_.match_result.fire(MatchResult{ids("winners"), ids("losers"), ids("draws")});
}

}  // namespace backend
