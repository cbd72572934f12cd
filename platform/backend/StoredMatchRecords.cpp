/*
 * Keeps match-making state in database rows and lets a unit of work change it through an in-memory
 * view. change() opens a transaction and gives the work a Rows object, which loads each player or
 * room on first use and remembers how it was read. When the work ends, save() compares the two
 * states and writes the differences, and the events gathered in the outbox are delivered after the
 * transaction. Pointers and references handed out by the view end with it, so work must not keep
 * them.
 */
#include "platform/backend/StoredMatchRecords.h"

#include "platform/backend/CallError.h"

namespace backend {

namespace {
// The keys must match those in player_from, which reads them with at() and so throws when one is
// missing. A player with no waiting card gets a null under "card".
nlohmann::json to_json(const MatchPlayer& p) {
    return {{"on_server", p.on_match_server},
            {"room_created", p.room_created},
            {"card", p.waiting_card ? nlohmann::json(*p.waiting_card) : nlohmann::json()},
            {"since", p.waiting_since},
            {"account", p.account},
            {"room", p.room},
            {"session", p.session_id},
            {"in_room", p.in_room}};
}

MatchPlayer player_from(const nlohmann::json& j) {
    MatchPlayer p;
    p.on_match_server = j.at("on_server").get<bool>();
    p.room_created = j.at("room_created").get<bool>();
    if (j.at("card").is_string()) p.waiting_card = j["card"].get<std::string>();
    p.waiting_since = j.at("since").get<int64_t>();
    p.account = j.at("account").get<std::string>();
    p.room = j.at("room").get<std::string>();
    p.session_id = j.at("session").get<int64_t>();
    p.in_room = j.at("in_room").get<bool>();
    return p;
}

// The maps are keyed by session number, which a JSON object cannot have as a key, so they are
// written as lists. A finish time of 12.5 for session 7 becomes [7, 12.5], and a report becomes
// [session, winners, losers, draws]; room_from reads the entries by these positions.
nlohmann::json to_json(const MatchRoom& r) {
    nlohmann::json times = nlohmann::json::array(), reports = nlohmann::json::array();
    for (const auto& [session, seconds] : r.finish_times) times.push_back({session, seconds});
    for (const auto& [session, outcome] : r.reports)
        reports.push_back({session, outcome.winners, outcome.losers, outcome.draws});
    return {{"matched", r.matched},   {"joined", r.joined}, {"started", r.started},
            {"finished", r.finished}, {"times", times},     {"reports", reports}};
}

MatchRoom room_from(const nlohmann::json& j) {
    MatchRoom r;
    r.matched = j.at("matched").get<std::vector<ConnectionId>>();
    r.joined = j.at("joined").get<std::vector<ConnectionId>>();
    r.started = j.at("started").get<bool>();
    r.finished = j.at("finished").get<bool>();
    for (const auto& time : j.at("times"))
        r.finish_times[time.at(0).get<int64_t>()] = time.at(1).get<double>();
    for (const auto& report : j.at("reports"))
        r.reports[report.at(0).get<int64_t>()] = {report.at(1).get<std::vector<int64_t>>(),
                                                  report.at(2).get<std::vector<int64_t>>(),
                                                  report.at(3).get<std::vector<int64_t>>()};
    return r;
}

// A row as it was read and as the change leaves it (nothing: none, or erased).
template <typename T>
struct Kept {
    // Comparing the two tells save() what to do: equal means no write, an empty now means a
    // delete, and anything else means an insert or update.
    std::optional<T> was, now;
};

// Reads the JSON state in the first column of the row with this key and converts it with read;
// nothing when there is no such row.
template <typename T, typename Read>
std::optional<T> stored(Database& db, const char* sql, const auto& key, Read read) {
    auto select = db.prepare(sql);
    select.bind(key);
    if (!select.step()) return std::nullopt;
    return read(nlohmann::json::parse(select.text(0)));
}
}  // namespace

// The view one change works on. Everything is looked up through load(), so the work sees its own
// earlier changes although none has been written yet.
class StoredMatchRecords::Rows : public MatchRecords::View {
  public:
    Rows(Database& db, ServiceDatabase& database, Bus& bus) : db_(db), database_(database), bus_(bus) {}

    MatchPlayer* find_player(ConnectionId connection) override {
        auto& kept = load(connection);
        return kept.now ? &*kept.now : nullptr;
    }
    // Makes a default player when there is none; find_player answers null in that case instead.
    MatchPlayer& player(ConnectionId connection) override {
        auto& kept = load(connection);
        if (!kept.now) kept.now.emplace();
        return *kept.now;
    }
    // Only marks the player as gone. The row is deleted by save(), and a player made and erased
    // within the same change is never written.
    void erase_player(ConnectionId connection) override { load(connection).now.reset(); }
    MatchRoom* find_room(const std::string& token) override {
        auto& kept = load(token);
        return kept.now ? &*kept.now : nullptr;
    }
    // Starts from a fresh room even when the token already had one. The old state stays in was, so
    // save() replaces the row if the new state differs.
    MatchRoom& new_room(const std::string& token) override {
        auto& kept = load(token);
        kept.now.emplace();
        return *kept.now;
    }
    void erase_room(const std::string& token) override { load(token).now.reset(); }

    // Looks first among the players this change has loaded, whose current state may not be in the
    // table yet, then in the table. The asking connection and players of the same account are
    // never matched.
    std::optional<ConnectionId> waiting_with(const std::string& card, ConnectionId asking,
                                             const std::string& account) override {
        const auto fits = [&](const MatchPlayer& p) {
            // An empty waiting_card equals no card, so a player who is not waiting never fits.
            return p.waiting_card == card && p.account != account;
        };
        for (auto& [connection, kept] : players_)
            if (connection != asking && kept.now && fits(*kept.now)) return connection;
        auto select = db_.prepare(
            "SELECT connection FROM match_players WHERE waiting_card = ? AND connection <> ? AND account <> "
            "? "
            "ORDER BY connection LIMIT 16");
        select.bind(card).bind(asking).bind(account);
        // The ids are gathered first, so that the lookups made by find_player start only after
        // this query has been read to its end.
        std::vector<ConnectionId> candidates;
        while (select.step()) candidates.push_back(select.integer(0));
        for (ConnectionId candidate : candidates) {
            // One of a server that is gone waits for no one: the group's upkeep takes it out soon.
            const MatchPlayer* other = find_player(candidate);
            // The row may be behind the view: a player whose card this change has cleared still
            // comes up in the query, but find_player returns the changed state and fits() rejects
            // it.
            if (other && fits(*other) && bus_.alive(server_of(candidate))) return candidate;
        }
        return std::nullopt;
    }
    int64_t next_session() override { return database_.next_sequence(); }

    // Writes back what the change changed.
    void save() {
        for (const auto& [connection, kept] : players_) {
            if (kept.now == kept.was) continue;
            if (!kept.now) {
                db_.prepare("DELETE FROM match_players WHERE connection = ?").bind(connection).run();
                continue;
            }
            // The account and the card are stored in columns of their own besides the JSON,
            // because waiting_with searches by them. All three are written together so that they
            // agree.
            auto upsert = db_.prepare(
                "INSERT INTO match_players (connection, account, waiting_card, state) VALUES (?, ?, ?, ?) "
                "ON CONFLICT (connection) DO UPDATE SET account = excluded.account, "
                "waiting_card = excluded.waiting_card, state = excluded.state");
            upsert.bind(connection).bind(kept.now->account);
            if (kept.now->waiting_card)
                upsert.bind(*kept.now->waiting_card);
            else
                upsert.bind(std::nullopt);
            upsert.bind(to_json(*kept.now).dump()).run();
        }
        for (const auto& [token, kept] : rooms_) {
            if (kept.now == kept.was) continue;
            if (!kept.now) {
                db_.prepare("DELETE FROM match_rooms WHERE token = ?").bind(token).run();
                continue;
            }
            db_.prepare(
                   "INSERT INTO match_rooms (token, state) VALUES (?, ?) "
                   "ON CONFLICT (token) DO UPDATE SET state = excluded.state")
                .bind(token)
                .bind(to_json(*kept.now).dump())
                .run();
        }
    }

  private:
    // Reads a row at most once per change. Later calls get the copy with the changes made so far,
    // while was keeps the state as it was read.
    Kept<MatchPlayer>& load(ConnectionId connection) {
        auto found = players_.find(connection);
        if (found != players_.end()) return found->second;
        auto& kept = players_[connection];
        kept.was = stored<MatchPlayer>(db_, "SELECT state FROM match_players WHERE connection = ?",
                                       connection, player_from);
        kept.now = kept.was;
        return kept;
    }
    Kept<MatchRoom>& load(const std::string& token) {
        auto found = rooms_.find(token);
        if (found != rooms_.end()) return found->second;
        auto& kept = rooms_[token];
        kept.was = stored<MatchRoom>(db_, "SELECT state FROM match_rooms WHERE token = ?", token, room_from);
        kept.now = kept.was;
        return kept;
    }

    Database& db_;
    ServiceDatabase& database_;
    Bus& bus_;
    // Node maps: a player or room handed out stays where it is while others are read.
    std::map<ConnectionId, Kept<MatchPlayer>> players_;
    std::map<std::string, Kept<MatchRoom>> rooms_;
};

// Runs the work and saves its result in one transaction, then delivers. An exception other than a
// CallError leaves the block before save(), so nothing is written by it and no event goes out.
void StoredMatchRecords::change(const Work& work, const Deliver& deliver) {
    Database& db = database_.db();
    std::optional<CallError> refused;
    std::vector<MatchEvent> events;
    db.in_transaction([&] {
        // Cleared at the start of the block, so that if the transaction is run again it does not
        // carry over the refusal of the earlier run. Rows is made anew for the same reason.
        refused.reset();
        Rows rows(db, database_, bus_);
        try {
            work(rows);
        } catch (const CallError& refusal) {
            // A refusal is held back rather than thrown through the transaction: what the work
            // changed before refusing is still saved and its events are still delivered, and only
            // then does the caller get the error.
            refused = refusal;
        }
        rows.save();
        events = std::move(rows.outbox);
    });
    // Delivered after the transaction, so that no one hears of a change that was not stored.
    deliver(events);
    if (refused) throw *refused;
}

std::vector<ConnectionId> StoredMatchRecords::players_of(int64_t server) {
    auto of = database_.db().prepare(
        "SELECT connection FROM match_players WHERE connection >= ? AND connection < ?");
    // The server's players are those with ids from its own base up to, but not including, the next
    // server's.
    of.bind(server_base(server)).bind(server_base(server + 1));
    std::vector<ConnectionId> players;
    while (of.step()) players.push_back(of.integer(0));
    return players;
}

}  // namespace backend
