/*
 * Walks a client through the match flow as a chain of event handlers: start sends the first
 * request, and each answer with code 0 sends the next. Another code ends the chain until start is
 * called again. step drains the client, so the script has to keep calling it. The handlers hold
 * this, so the object must stay at its address while they can be called.
 */
#include "platform/backend/ScriptedOpponent.h"

namespace backend {

ScriptedOpponent::ScriptedOpponent(Client& client, std::string match_card)
    : client_(client), card_(std::move(match_card)) {
    MatchClient& match = client_.match();
    auto& events = match.events();
    events.match_making_server_joined += [&match](int code) {
        if (code == 0) match.create_match_room();
    };
    events.match_room_created += [this, &match](int code) {
        if (code == 0) match.request_match_making(MatchType::random, MatchMode::one_on_one, card_);
    };
    events.match_making_response += [this, &match](int code, const RoomInfo& room) {
        if (code != 0) return;
        // Kept because the room is joined only later, when the in-game server has answered.
        room_token_ = room.token;
        match.join_in_game_server(room.address, room.port, false);
    };
    events.in_game_server_joined += [this, &match](int code) {
        if (code == 0) match.join_game_room(room_token_);
    };
    events.session_list += [this](int, const std::vector<SessionInfo>& sessions) {
        for (const auto& session : sessions) note_session(session.session_id);
    };
    events.player_access += [this](const SessionInfo& session) { note_session(session.session_id); };
    events.in_game_start += [this] { started_ = true; };
    events.relay_message += [this](int64_t sender, const std::vector<uint8_t>& bytes) {
        if (sender == client_.match().own_session_id()) return;
        heard_.emplace_back(bytes.begin(), bytes.end());
        if (on_heard) on_heard(heard_.back());
    };
    events.match_result += [this](const MatchResult& result) { result_ = result; };
}

void ScriptedOpponent::note_session(int64_t session) {
    // 0 means none yet. The first session other than the own one stays, whether the list or a
    // later arrival named it.
    if (opponent_ == 0 && session != client_.match().own_session_id()) opponent_ = session;
}

void ScriptedOpponent::start() {
    started_ = false;
    // Without this note_session would keep the session of the match before.
    opponent_ = 0;
    client_.match().join_match_making_server();
}

void ScriptedOpponent::step() { client_.drain(); }

void ScriptedOpponent::say(const std::string& text) {
    client_.match().send_to_game_room(std::vector<uint8_t>(text.begin(), text.end()));
}

void ScriptedOpponent::report(bool won) {
    int64_t own = client_.match().own_session_id();
    MatchResult verdict;
    // Needs the opponent noted first. With own session 7 and opponent 9, report(false) names 9 the
    // winner and 7 the loser.
    verdict.winners = {won ? own : opponent_};
    verdict.losers = {won ? opponent_ : own};
    client_.match().report_match_end(verdict);
}

}  // namespace backend
