/*
 * Connects the match service's events to the race on screen. start chooses between the computer
 * and an online match, and registers the handlers before the match flow begins; update polls the
 * client, and the handlers pass each event to the controller that is live at that moment. No
 * handler keeps a controller, so they can outlast a race scene.
 */
#include "race/multi_event.h"

#include <memory>
#include <string>
#include <vector>

#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Account.h"
#include "engine/core/Log.h"
#include "platform/backend/Client.h"
#include "platform/backend/OncePerClient.h"
#include "race/race_controller.h"

namespace {

// Looked up anew at each event. A pet other than "dog" selects the cat's race.
race_controller* live() { return race_controller::live(std::string(logo::pet) == "dog"); }

// An event that arrives with no live controller is dropped.
template <typename Act>
void route(Act act) {
    if (race_controller* controller = live()) act(*controller);
}

}  // namespace

void multi_event::register_handlers(backend::Client& client) {
    const auto token = backend::first_registration(client, "race");
    // Without this check a second race with the same client would add the handlers again, and each
    // event would reach the controller twice.
    if (!token) return;
    backend::MatchClient& match = client.match();
    backend::MatchClient::Events& events = match.events();
    events.in_game_server_left += [](int code) {
        engine::log("서버종료 : " + std::to_string(code));
        route([](race_controller& c) { c.OnLeaveInGameServer(); });
    };
    events.in_game_server_joined += [](int code) {
        engine::log("OnSessionJoinInServer : " + std::to_string(code));
        route([code](race_controller& c) { c.OnSessionJoinInServer(code); });
    };
    events.in_game_start += [] {
        engine::log("start");
        route([](race_controller& c) { c.OnMatchInGameStart(); });
    };
    // Our own messages are dropped first, or our score and finish would be taken for the
    // opponent's. `match` is held by reference, as it belongs to the client whose events hold this
    // handler.
    events.relay_message += [&match](int64_t sender, const std::vector<uint8_t>& bytes) {
        if (sender == match.own_session_id()) return;
        route([&bytes](race_controller& c) { c.OnRealTimeMessageReceived(bytes); });
    };
    events.player_access += [&match](const backend::SessionInfo& who) {
        route([&](race_controller& c) {
            // Our own session id goes along so that the controller can tell our own entry from the
            // opponent's.
            c.OnMatchInGameAccess(who.session_id, who.nickname, match.own_session_id());
        });
    };
    events.player_offline += [](int64_t) {
        engine::log("offline_otheruser");
        route([](race_controller& c) { c.OnSessionOffline(); });
    };
    events.match_result += [](const backend::MatchResult& result) {
        engine::log("종료");
        route([&result](race_controller& c) { c.OnMatchResult(result); });
    };
    events.match_making_server_joined += [](int code) {
        engine::log("OnJoinMatchMakingServer : " + std::to_string(code));
        route([code](race_controller& c) { c.OnJoinMatchMakingServer(code); });
    };
    events.match_room_created +=
        [](int code) { route([code](race_controller& c) { c.OnMatchRoomCreated(code); }); };
    events.match_making_response += [](int code, const backend::RoomInfo& room) {
        engine::log("OnMatchMakingResponse : " + std::to_string(code));
        route(
            [&](race_controller& c) { c.OnMatchMakingResponse(code, room.address, room.port, room.token); });
    };
    events.match_making_server_left += [](int code) {
        engine::log("OnLeaveMatchMakingServer : " + std::to_string(code));
        route([](race_controller& c) { c.OnLeaveMatchMakingServer(); });
    };
    events.session_list += [&match](int code, const std::vector<backend::SessionInfo>& list) {
        engine::log("OnSessionListInServer : " + std::to_string(code));
        // Copied into pairs of id and nickname, the form the controller takes, in the order of the
        // list.
        std::vector<std::pair<int64_t, std::string>> sessions;
        for (const backend::SessionInfo& s : list) sessions.emplace_back(s.session_id, s.nickname);
        route([&](race_controller& c) { c.ProcessMatchInGameSessionList(sessions, match.own_session_id()); });
    };
    // Captures the token by value without using it, so that a copy lives as long as this handler.
    events.exception += [token](const std::string& what) { engine::log("예외가 발생 : " + what); };
}

void multi_event::start() {
    race_controller* controller = live();
    if (!controller) return;
    backend::Client* client = Account::client();
    if (!network::reachable() || !client) {
        // The mode changes before the controller is called, so what runs from here on already sees
        // "AI"; the races' taps, for one, relay scores only in "Multi".
        logo::Multi_mode = "AI";
        controller->stop_wait();
        controller->get_data();
        return;
    }
    // A race already set to another mode starts no match and registers nothing.
    if (logo::Multi_mode != "Multi") return;
    // The handlers must be in place before join_Match, or the first answers of the service would
    // find nobody.
    register_handlers(*client);
    logo::multi_event = "use";
    controller->join_Match();
}

void multi_event::update() {
    // Fetched each frame, so a client that appears later is picked up and one that is gone is
    // skipped.
    backend::Client* client = Account::client();
    if (!client) return;
    // What the race asked of the backend (the win's upload too) and what the match service pushed
    // arrive in the client's poll.
    client->poll();
}
