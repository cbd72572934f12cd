/*
 * Drives the backend's match client through a race: join match making, create a room, request a
 * match, join the in-game server, then enter the game room with the token kept from the previous
 * step. The two isConnect flags record which servers were asked for, and leave_all() uses them to
 * undo just those. The client is looked up anew for each call, and without one the requests are
 * skipped.
 */
#include "race/MatchLink.h"

#include <algorithm>

#include "core/seams/Account.h"
#include "engine/core/Log.h"
#include "platform/backend/Client.h"

namespace race {

namespace {
constexpr int most_attempts = 6;
}

// Null when there is no backend client, so callers check before use.
backend::MatchClient* MatchLink::service() {
    backend::Client* client = Account::client();
    return client ? &client->match() : nullptr;
}

int64_t MatchLink::own_session() const {
    backend::MatchClient* match = service();
    return match ? match->own_session_id() : 0;
}

void MatchLink::join_match_making() {
    backend::MatchClient* match = service();
    if (!match) return;
    match->join_match_making_server();
    isConnectMatchServer = true;
}

bool MatchLink::match_making_joined(int code) {
    backend::MatchClient* match = service();
    if (!match) return false;
    // A nonzero code is a failed join: the flag is cleared and the server left, and no room is
    // created.
    if (code != 0) {
        isConnectMatchServer = false;
        match->leave_match_making_server();
        return false;
    }
    match->create_match_room();
    return true;
}

void MatchLink::request_match(const char* card) {
    if (backend::MatchClient* match = service())
        match->request_match_making(backend::MatchType::random, backend::MatchMode::one_on_one, card);
}

bool MatchLink::join_in_game_server(const std::string& address, int port, const std::string& token) {
    backend::MatchClient* match = service();
    // A second call while connected is refused before it can replace the token of the room being
    // joined.
    if (!match || isConnectInGameServer) return false;
    match->join_in_game_server(address, port, false);
    // Set at the request, before the server's answer arrives, so that leave_all() also covers a
    // join still under way.
    isConnectInGameServer = true;
    isJoinGameRoom = false;
    inGameRoomToken = token;
    return true;
}

void MatchLink::cancel_match_making() {
    if (backend::MatchClient* match = service()) match->cancel_match_making();
}

void MatchLink::in_game_server_joined() {
    // A repeated join notice must not enter the room twice.
    if (isJoinGameRoom) {
        engine::log("isJoinGameRoom이 있음");
        return;
    }
    if (inGameRoomToken.empty()) {
        engine::log("error: 인게임 서버 접속 성공했으나 룸 토큰이 없습니다.");
        return;
    }
    engine::log("인게임 서버 접속 성공");
    isJoinGameRoom = true;
    if (backend::MatchClient* match = service()) match->join_game_room(inGameRoomToken);
}

void MatchLink::add_player(int64_t session, const std::string& nickname, int64_t own) {
    // The own session is skipped, so the list holds opponents only; the first nickname that isn't
    // empty is kept.
    if (session == own) return;
    sessionIdList.push_back(session);
    if (op_account_nick.empty()) op_account_nick = nickname;
}

void MatchLink::leave_all() {
    backend::MatchClient* match = service();
    if (isConnectInGameServer) {
        // Cleared even without a client, so a second call finds nothing left to leave.
        isConnectInGameServer = false;
        if (match) match->leave_in_game_server();
    }
    if (isConnectMatchServer) {
        isConnectMatchServer = false;
        if (match) {
            match->cancel_match_making();
            match->leave_match_making_server();
        }
    }
}

void MatchLink::leave_match_making() {
    if (backend::MatchClient* match = service()) match->leave_match_making_server();
}

void MatchLink::send(const std::string& text) const {
    backend::MatchClient* match = service();
    // Messages outside an in-game connection are dropped, not queued.
    if (!match || !isConnectInGameServer) return;
    match->send_to_game_room(std::vector<uint8_t>(text.begin(), text.end()));
}

void MatchLink::report(const std::vector<int64_t>& winners, const std::vector<int64_t>& losers,
                       const std::vector<int64_t>& draws) const {
    backend::MatchClient* match = service();
    if (!match) return;
    if (!winners.empty())
        engine::log("결과전송 승자" + std::to_string(winners.front()) + " 패자" +
                    std::to_string(losers.front()));
    match->report_match_end({winners, losers, draws});
}

std::optional<float> MatchLink::next_retry() {
    if (match_attempts >= most_attempts) return std::nullopt;
    // Counting from 0, the waits are 0.25, 0.5, 1, 2, 4 and 4, and the seventh call gives nothing.
    // The cap on the shift holds the wait at 4 while the counter still advances.
    return 0.25f * static_cast<float>(1 << std::min(match_attempts++, 4));
}

}  // namespace race
