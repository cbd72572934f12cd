/*
 * Pairs players who ask for a match with the same card, relays their messages during the race and
 * settles the result. A registered call runs inside changing, which gives its handler a view of
 * the records and passes the events pushed there on to deliver. A player goes from the
 * match-making server to a created room and a search, then by session id and room token into the
 * race; steps out of that order are refused. Results meet in finish, reached from report_end or
 * leave_room. Events waiting for a poll are kept apart from the records, under their own mutex.
 */
#include "platform/backend/MatchServer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/backend/Args.h"
#include "platform/backend/CallError.h"
#include "platform/backend/Secrets.h"

namespace backend {

namespace {
// The type is set last, so a field of that name would be overwritten. deliver reads it to choose
// the push kind.
nlohmann::json event(const char* type, nlohmann::json fields = nlohmann::json::object()) {
    fields["type"] = type;
    return fields;
}

// A report's list of session ids, in order, each one of the room's.
std::vector<int64_t> session_ids(const nlohmann::json& args, const char* name,
                                 const std::vector<int64_t>& room) {
    std::vector<int64_t> ids;
    if (!args.contains(name)) return ids;
    for (const auto& id : array_arg(args, name)) {
        if (!id.is_number_integer()) throw CallError("400", std::string(name) + " holds session ids");
        const auto session = id.get<int64_t>();
        if (std::find(room.begin(), room.end(), session) == room.end())
            throw CallError("400", std::string(name) + " names a session outside the room");
        ids.push_back(session);
    }
    // Sorted because claims are compared as whole vectors: [9, 7] and [7, 9] have to be equal.
    // Repeats stay, so [7, 7] does not equal [7].
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The finish time of a relayed "over&SECONDS", if the bytes are one.
std::optional<double> finish_time(const nlohmann::json::binary_t& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    if (!text.starts_with("over&")) return std::nullopt;
    // A further '&' ends the number: "over&61.5&x" gives "61.5". Without one, find returns npos,
    // and npos - 5 is still longer than the text, so substr takes the rest.
    const std::string value = text.substr(5, text.find('&', 5) - 5);
    double seconds = 0;
    const auto [end, failed] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The number has to fill the value, so "61.5s" and an empty value are refused. from_chars also
    // reads "inf" and "nan", which isfinite turns away.
    if (failed != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}
}  // namespace

// The reply leaves through a captured local because the callback given to change returns nothing.
// Handlers push into the view and leave sinks and queues to deliver.
Reply MatchServer::changing(const std::function<Reply(View&)>& work) {
    Reply reply;
    records_->change([&](View& v) { reply = work(v); }, [this](const auto& events) { deliver(events); });
    return reply;
}

void MatchServer::deliver(const std::vector<MatchEvent>& events) {
    for (const auto& [to, event] : events) {
        if (sinks_.push(to, event["type"] == "relay" ? "relay" : "match", event)) continue;
        std::lock_guard held(waiting_mutex_);
        auto& waiting = waiting_[to];
        if (!waiting.is_array()) waiting = nlohmann::json::array();
        if (waiting.size() >= max_waiting_events) waiting.erase(waiting.begin());
        waiting.push_back(event);
    }
}

// Gives the caller's record, started afresh when the connection now speaks for another account.
// The old room is left first, while the record still names it, and unpolled events are dropped so
// the new account does not get them. leave_room keeps the record, so found stays usable.
MatchServer::Player& MatchServer::player(View& v, const CallContext& context) {
    Player& found = v.player(context.connection);
    if (found.account != context.account) {
        leave_room(v, context.connection);
        found = Player{};
        found.account = context.account;
        std::lock_guard held(waiting_mutex_);
        waiting_.erase(context.connection);
    }
    return found;
}

// Goes by joined, not matched: a paired player who has not entered the room hears nothing from it.
void MatchServer::to_room(View& v, const Room& room, const nlohmann::json& event, ConnectionId except) {
    for (ConnectionId member : room.joined)
        if (member != except) v.push(member, event);
}

void MatchServer::register_calls(CallTable& table) {
    using Access = CallTable::Access;
    // Each call is one change of the records.
    const auto add = [&](const char* name,
                         std::function<Reply(View&, const CallContext&, const nlohmann::json&)> run) {
        table.add(name, Access::signed_in, [this, run](const CallContext& c, const nlohmann::json& a) {
            return changing([&](View& v) { return run(v, c, a); });
        });
    };
    add("join_match_making_server", [this](View& v, const CallContext& c, const auto&) {
        player(v, c).on_match_server = true;
        v.push(c.connection, event("match_making_server_joined", {{"code", code_success}}));
        return ok({}, "204");
    });
    add("leave_match_making_server", [this](View& v, const CallContext& c, const auto&) {
        Player& p = player(v, c);
        p.on_match_server = p.room_created = false;
        stop_waiting(p, c.now);
        v.push(c.connection, event("match_making_server_left", {{"code", code_success}}));
        return ok({}, "204");
    });
    add("create_match_room", [this](View& v, const CallContext& c, const auto&) {
        Player& p = player(v, c);
        p.room_created = p.on_match_server;
        v.push(c.connection, event("match_room_created",
                                   {{"code", p.room_created ? code_success : code_invalid_operation}}));
        return ok({}, "204");
    });
    add("request_match_making",
        [this](View& v, const CallContext& c, const auto& a) { return request_match(v, c, a); });
    add("cancel_match_making", [this](View& v, const CallContext& c, const auto&) {
        Player& p = player(v, c);
        if (p.waiting_card) {
            stop_waiting(p, c.now);
            v.push(c.connection, event("match_making_response", {{"code", code_cancelled}}));
        }
        return ok({}, "204");
    });
    add("join_in_game_server",
        [this](View& v, const CallContext& c, const auto& a) { return join_in_game_server(v, c, a); });
    add("join_game_room",
        [this](View& v, const CallContext& c, const auto& a) { return join_game_room(v, c, a); });
    add("leave_in_game_server", [this](View& v, const CallContext& c, const auto&) {
        Player& p = player(v, c);
        if (p.session_id != 0) {
            leave_room(v, c.connection);
            v.push(c.connection, event("in_game_server_left", {{"code", code_success}}));
        }
        return ok({}, "204");
    });
    add("send_to_game_room",
        [this](View& v, const CallContext& c, const auto& a) { return send_to_room(v, c, a); });
    add("report_match_end",
        [this](View& v, const CallContext& c, const auto& a) { return report_end(v, c, a); });
    add("poll_match_events", [this](View& v, const CallContext& c, const auto&) {
        // Called before the lock because player may take waiting_mutex_ itself, and a std::mutex
        // cannot be locked twice by one thread. It also drops a former account's events before
        // they are read.
        player(v, c);
        std::lock_guard held(waiting_mutex_);
        auto found = waiting_.find(c.connection);
        // Moved out and erased under one lock, so an event that comes later starts a fresh list
        // for the next poll.
        nlohmann::json events = found == waiting_.end() ? nlohmann::json::array() : std::move(found->second);
        if (found != waiting_.end()) waiting_.erase(found);
        return ok({{"events", std::move(events)}});
    });
}

Reply MatchServer::request_match(View& v, const CallContext& context, const nlohmann::json& args) {
    if (text_arg(args, "type", 16) != "random" || text_arg(args, "mode", 16) != "one_on_one")
        throw CallError("400", "only random one-against-one matches are offered");
    std::string card = text_arg(args, "card", 64);
    Player& p = player(v, context);
    if (!p.on_match_server || !p.room_created || p.session_id != 0) {
        v.push(context.connection, event("match_making_response", {{"code", code_invalid_operation}}));
        return ok({}, "204");
    }
    // Asking again replaces the card and restarts the clock that stop_waiting measures. Both are
    // set before pair, so a later request can find this player if nobody matches now.
    p.waiting_card = card;
    p.waiting_since = context.now;
    pair(v, context.connection, card);
    return ok({}, "204");
}

void MatchServer::pair(View& v, ConnectionId asking, const std::string& card) {
    const auto other = v.waiting_with(card, asking, v.player(asking).account);
    if (!other) return;
    std::string token = random_hex(16);
    v.new_room(token).matched = {*other, asking};
    for (ConnectionId member : {*other, asking}) {
        Player& matched = v.player(member);
        // Reset directly, not through stop_waiting, which could count a win for a search that did
        // find an opponent.
        matched.waiting_card.reset();
        matched.room = token;
        v.push(member,
               event("match_making_response",
                     {{"code", code_success},
                      {"room", {{"address", server_address}, {"port", server_port}, {"token", token}}}}));
    }
}

Reply MatchServer::join_in_game_server(View& v, const CallContext& context, const nlohmann::json& args) {
    std::string address = text_arg(args, "address", 64);
    int64_t port = integer_arg(args, "port", 0, 65535);
    Player& p = player(v, context);
    const Room* room = p.room.empty() ? nullptr : v.find_room(p.room);
    if (!room || room->finished || address != server_address || port != server_port) {
        v.push(context.connection, event("in_game_server_joined", {{"code", code_failed}}));
        return ok({}, "204");
    }
    // A repeated join keeps its id, because finish times and reports are stored under it.
    if (p.session_id == 0) p.session_id = v.next_session();
    v.push(context.connection,
           event("in_game_server_joined", {{"code", code_success}, {"session_id", p.session_id}}));
    return ok({}, "204");
}

Reply MatchServer::join_game_room(View& v, const CallContext& context, const nlohmann::json& args) {
    std::string token = text_arg(args, "token", 64);
    Player& p = player(v, context);
    Room* found = v.find_room(token);
    if (p.session_id == 0 || token != p.room || !found || found->finished)
        throw CallError("404", "no such room to join");
    Room& room = *found;
    // A second entry must not add the connection to joined again, or the size check below could
    // start the race with one player.
    if (p.in_room) return ok({}, "204");
    p.in_room = true;
    room.joined.push_back(context.connection);
    nlohmann::json sessions = nlohmann::json::array();
    for (ConnectionId member : room.joined) {
        const Player& in = v.player(member);
        sessions.push_back(
            {{"session_id", in.session_id}, {"nickname", accounts_.nickname_of(in.account).value_or("")}});
    }
    v.push(context.connection, event("session_list", {{"code", code_success}, {"sessions", sessions}}));
    to_room(v, room, event("player_access", sessions.back()));
    // With two matched, the second to enter starts the race. Before that, finish times are not
    // recorded and leaving gives the other player no win.
    if (room.joined.size() == room.matched.size()) {
        room.started = true;
        to_room(v, room, event("in_game_start"));
    }
    return ok({}, "204");
}

Reply MatchServer::send_to_room(View& v, const CallContext& context, const nlohmann::json& args) {
    if (!args.contains("bytes") || !args["bytes"].is_binary()) throw CallError("400", "bytes must be binary");
    const auto& bytes = args["bytes"].get_binary();
    if (bytes.size() > max_relay_bytes) throw CallError("400", "relay message too long");
    Player& p = player(v, context);
    Room* room = p.in_room ? v.find_room(p.room) : nullptr;
    if (!room) throw CallError("403", "not in a game room");
    // emplace keeps a session's first time, so a second "over&" message cannot better it. The
    // message is relayed either way.
    if (auto seconds = finish_time(bytes); seconds && room->started)
        room->finish_times.emplace(p.session_id, *seconds);
    to_room(v, *room, event("relay", {{"sender", p.session_id}, {"bytes", nlohmann::json::binary(bytes)}}),
            context.connection);
    return ok({}, "204");
}

// Players who left have session id 0 and drop out. The sorting matches that of session_ids, so
// report_end can compare the lists directly.
std::vector<int64_t> MatchServer::sessions_of(View& v, const Room& room) const {
    std::vector<int64_t> sessions;
    for (ConnectionId member : room.matched) {
        const Player* found = v.find_player(member);
        if (found && found->session_id != 0) sessions.push_back(found->session_id);
    }
    std::sort(sessions.begin(), sessions.end());
    return sessions;
}

// With two entries, begin and rbegin are the two players. If session 7 has 61.2 and session 9 has
// 63.5, the winners are {7} and the losers {9}; equal times give draws {7, 9}, sorted as a claim's
// are.
std::optional<MatchServer::Outcome> MatchServer::decided_by_times(const Room& room) const {
    if (room.finish_times.size() != 2) return std::nullopt;
    const auto& [first, first_time] = *room.finish_times.begin();
    const auto& [second, second_time] = *room.finish_times.rbegin();
    if (first_time == second_time) return Outcome{{}, {}, {first, second}};
    return first_time < second_time ? Outcome{{first}, {second}, {}} : Outcome{{second}, {first}, {}};
}

// Callers first check that the room is unfinished, because a second run would count the wins
// again.
void MatchServer::finish(View& v, Room& room, const Outcome& outcome) {
    room.finished = true;
    to_room(v, room,
            event("match_result", {{"code", code_success},
                                   {"winners", outcome.winners},
                                   {"losers", outcome.losers},
                                   {"draws", outcome.draws}}));
    for (ConnectionId member : room.matched) {
        const Player* in = v.find_player(member);
        if (!in || in->session_id == 0) continue;
        const auto named = [&](const std::vector<int64_t>& list) {
            return std::find(list.begin(), list.end(), in->session_id) != list.end();
        };
        if (named(outcome.winners) || named(outcome.draws)) leaderboards_.count_match_won(in->account);
    }
}

Reply MatchServer::report_end(View& v, const CallContext& context, const nlohmann::json& args) {
    Player& p = player(v, context);
    Room* found = p.in_room ? v.find_room(p.room) : nullptr;
    if (!found) throw CallError("403", "not in a game room");
    Room& room = *found;
    const std::vector<int64_t> sessions = sessions_of(v, room);
    const Outcome claim{session_ids(args, "winners", sessions), session_ids(args, "losers", sessions),
                        session_ids(args, "draws", sessions)};
    if (room.finished) return ok({}, "204");
    // Stored before the decisions below, since a call that ends in 409 has to leave its report for
    // the other player's to be compared with. A new report from the same session replaces it.
    room.reports[p.session_id] = claim;
    std::vector<int64_t> others;
    for (int64_t session : sessions)
        if (session != p.session_id) others.push_back(session);
    // A concession names the reporter as sole loser and the others as winners: of sessions 7 and
    // 9, player 9 sends winners [7] and losers [9]. It is tested before the times and so overrides
    // them.
    if (room.started && claim.losers == std::vector<int64_t>{p.session_id} && claim.winners == others &&
        claim.draws.empty()) {
        finish(v, room, claim);
        return ok({}, "204");
    }
    if (auto timed = decided_by_times(room)) {
        // The room ends by the times before the 409 is thrown, so a contradicted claim does not
        // hold up the result.
        finish(v, room, *timed);
        if (!(*timed == claim)) throw CallError("409", "the relayed finish times decide otherwise");
        return ok({}, "204");
    }
    const bool agreed = room.reports.size() == sessions.size() &&
                        std::all_of(room.reports.begin(), room.reports.end(),
                                    [&](const auto& report) { return report.second == claim; });
    if (!agreed) throw CallError("409", "the result waits for the other player's finish or report");
    finish(v, room, claim);
    return ok({}, "204");
}

// A search begun at 100 and given up at 110 has waited the 10 seconds and counts as a win; at 109
// it does not. Resetting the card keeps it from counting twice.
void MatchServer::stop_waiting(Player& player, int64_t now) {
    // A search given up after the game's wait is a race against the computer.
    if (player.waiting_card && now - player.waiting_since >= ai_fallback_seconds)
        leaderboards_.count_match_won(player.account);
    player.waiting_card.reset();
}

// Takes the player out of the room but keeps the record. The session id is cleared last because
// the offline event and the outcome still need it.
void MatchServer::leave_room(View& v, ConnectionId connection) {
    Player* found = v.find_player(connection);
    if (!found) return;
    Player& p = *found;
    if (Room* room = p.room.empty() ? nullptr : v.find_room(p.room)) {
        auto& joined = room->joined;
        // Removed before the events go out, so the leaver is not told of its own leaving and
        // joined holds those who stay.
        joined.erase(std::remove(joined.begin(), joined.end(), connection), joined.end());
        if (p.in_room) to_room(v, *room, event("player_offline", {{"session_id", p.session_id}}));
        // Whoever stays in a race the other left wins it.
        if (p.in_room && room->started && !room->finished && !joined.empty()) {
            Outcome left{{}, {p.session_id}, {}};
            for (ConnectionId member : joined) left.winners.push_back(v.player(member).session_id);
            std::sort(left.winners.begin(), left.winners.end());
            finish(v, *room, left);
        }
        // A room whose other player has yet to come in stays for that player.
        if (joined.empty() && (p.in_room || room->finished)) v.erase_room(p.room);
    }
    p.room.clear();
    p.in_room = false;
    p.session_id = 0;
}

void MatchServer::disconnect(ConnectionId connection) {
    changing([&](View& v) {
        leave_room(v, connection);
        v.erase_player(connection);
        return Reply{};
    });
    // Locked only after changing has returned, because deliver takes the same mutex. Erasing last
    // also removes what that change queued.
    std::lock_guard held(waiting_mutex_);
    waiting_.erase(connection);
}

void MatchServer::leave_for(int64_t gone_server) {
    for (ConnectionId gone : records_->players_of(gone_server)) disconnect(gone);
}

}  // namespace backend
