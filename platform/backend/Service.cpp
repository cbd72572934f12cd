#include "platform/backend/Service.h"

#include "engine/core/Log.h"
#include "platform/backend/CallError.h"
#include "platform/backend/GameBoards.h"
#include "platform/backend/PostgresBus.h"
#include "platform/backend/RequestTexts.h"
#include "platform/backend/StoredMatchRecords.h"

namespace backend {

namespace {
std::unique_ptr<Bus> bus_for(const StoreChoice& store, ServiceDatabase& database) {
    if (store.postgres.empty()) return std::make_unique<InProcessBus>();
    return std::make_unique<PostgresBus>(store, database);
}

// A group shares its match-making through the store; a service alone keeps it in memory.
std::unique_ptr<MatchRecords> match_records_for(const StoreChoice& store, ServiceDatabase& database,
                                                Bus& bus) {
    if (store.postgres.empty()) return std::make_unique<MemoryMatchRecords>();
    return std::make_unique<StoredMatchRecords>(database, bus);
}

Reply error_reply(const std::string& code, const std::string& message) {
    Reply reply;
    reply.status_code = code;
    reply.message = message;
    return reply;
}
}  // namespace

Service::Service(const std::filesystem::path& data_folder, const Clock& clock, const StoreChoice& store,
                 const ServiceSettings& settings)
    : database_(data_folder, clock.today(), store),
      bus_(bus_for(store, database_)),
      clock_(clock, database_),
      info_(database_, clock_),
      accounts_(database_, clock_, clock, settings.password_workers, settings.waiting_passwords,
                settings.password_rounds),
      tables_(database_, clock_, settings.quotas),
      leaderboards_(database_, tables_),
      mail_(database_, clock_, accounts_),
      sinks_(*bus_),
      notifications_(sinks_, *bus_),
      friends_(database_, clock_, accounts_, notifications_),
      matches_(match_records_for(store, database_, *bus_), accounts_, leaderboards_, sinks_),
      faults_(database_, settings.faults_changed_elsewhere),
      sessions_(database_, *bus_),
      next_connection_(server_base(bus_->server()) + 1) {
    info_.register_calls(calls_);
    accounts_.register_calls(calls_);
    tables_.register_calls(calls_);
    leaderboards_.register_calls(calls_);
    mail_.register_calls(calls_);
    notifications_.register_calls(calls_);
    friends_.register_calls(calls_);
    matches_.register_calls(calls_);
    define_game_boards(settings.deco_most);
    share_through_the_bus();
}

Service::~Service() { bus_->stop(); }

void Service::share_through_the_bus() {
    // Each server keeps the clock's offset and the failure rules in memory: one that changes them
    // tells the others, which read them again from the store.
    clock_.moved = [this] { bus_->to_others("clock", nlohmann::json::object()); };
    faults_.changed = [this] { bus_->to_others("faults", nlohmann::json::object()); };
    bus_->on("clock", [this](const nlohmann::json&) {
        auto held = database_.lease();
        clock_.reload();
    });
    bus_->on("faults", [this](const nlohmann::json&) {
        auto held = database_.lease();
        faults_.reload();
    });
    bus_->set_upkeep([this] { clear_after_the_gone(); });
    bus_->start();
}

void Service::clear_after_the_gone() {
    // A server that dies cannot end its own players' matches nor let go of its lines' sessions: the
    // others do. Its players leave as closed lines would, each with the events that go to the rest of
    // their rooms; then its claims go with its place in the group at once, so that it is forgotten only
    // once nothing of it is left.
    for (int64_t server : bus_->gone()) {
        matches_.leave_for(server);
        Database& db = database_.db();
        db.in_transaction([&] {
            sessions_.forget_server(server);
            bus_->forget(server);
        });
    }
}

void Service::define_game_boards(const std::optional<double>& deco_most) {
    namespace boards = game_boards;
    if (deco_most || !leaderboards_.exists(boards::deco_board))
        leaderboards_.define(boards::deco_board, boards::ranking_table, boards::deco_column,
                             {deco_most.value_or(LeaderboardStore::largest_score), false});
    if (!leaderboards_.exists(boards::sport_board))
        leaderboards_.define(boards::sport_board, boards::sport_table, boards::sport_column,
                             {LeaderboardStore::largest_score, true});
}

ConnectionId Service::connect(const std::string& peer) {
    const ConnectionId connection = next_connection_++;
    if (!peer.empty()) {
        std::lock_guard held(peers_lock_);
        peers_[connection] = peer;
    }
    return connection;
}

void Service::disconnect(ConnectionId connection) {
    {
        std::lock_guard held(peers_lock_);
        peers_.erase(connection);
    }
    auto held = database_.lease();
    sinks_.set(connection, {});
    matches_.disconnect(connection);
    notifications_.disconnect(connection);
}

Reply Service::handle(ConnectionId connection, const Request& request) {
    auto held = database_.lease();
    if (auto refused = refused_text(request)) {
        engine::log("backend: a call refused: " + *refused);
        return error_reply("400", *refused);
    }
    const CallTable::Entry* entry = calls_.find(request.call);
    if (!entry) return error_reply("404", "unknown call " + request.call);
    try {
        std::optional<Fault> fault = faults_.take(request.call);
        if (fault && fault->mode == Fault::Mode::error) return error_reply(fault->code, "injected failure");
        if (fault && fault->mode == Fault::Mode::no_answer) {
            Reply silence;
            silence.answered = false;
            return silence;
        }
        Reply reply = run(connection, request, *entry);
        if (fault && fault->mode == Fault::Mode::missing_members) reply.body = nlohmann::json::object();
        if (fault && fault->mode == Fault::Mode::delay) reply.delay_polls = fault->polls;
        return reply;
    } catch (const std::exception& broken) {
        // A fault of the service itself (its store, most likely), never of the caller's input: it must
        // not pass unseen, nor reach the caller as anything but a failed call.
        engine::log("backend: " + request.call + " failed inside the service: " + broken.what());
        return error_reply("500", broken.what());
    }
}

Reply Service::act_as(const std::string& account, const std::string& call, const nlohmann::json& args) {
    const CallTable::Entry* entry = calls_.find(call);
    if (!entry) return error_reply("404", "unknown call " + call);
    auto held = database_.lease();
    try {
        return entry->handler(CallContext{clock_.now(), 0, account}, args);
    } catch (const CallError& refused) {
        return error_reply(refused.status_code(), refused.what());
    }
}

Reply Service::run(ConnectionId connection, const Request& request, const CallTable::Entry& entry) {
    try {
        CallContext context{clock_.now(), connection, {}, {}};
        {
            std::lock_guard held(peers_lock_);
            if (auto peer = peers_.find(connection); peer != peers_.end()) context.peer = peer->second;
        }
        if (entry.access == CallTable::Access::signed_in)
            context.account = accounts_.authenticate(request.token);
        return entry.handler(context, request.args);
    } catch (const CallError& refused) {
        return error_reply(refused.status_code(), refused.what());
    }
}

}  // namespace backend
