#pragma once
// The local backend service: every call the game's client makes, answered
// from the SQLite file <data>/backend.sqlite, or from PostgreSQL when the
// store choice says so. Clients reach it through a Transport; each client is
// one connection, which carries its match-making and notification state.
// The operator side (tool and driver) uses the stores directly, on the
// thread that made the service (or under lease_store()).
//
// Servers: services on one PostgreSQL store are one group, which shares what a
// service alone keeps in memory (Bus.h): a player's notices reach it on any
// server, the server clock and the failure rules an operator changes on one
// hold on all, and a session is used on one connection of the group.
//
// Threads: connect, disconnect, set_push_sink, handle and act_as may be
// called from many threads at once; each call holds one database connection
// of its own.
//
// Pushes: a connection with a push sink gets its relay messages ("relay"),
// match-making and in-game events ("match") and friends' notices
// ("notification") as they happen, each the event its poll would list; the
// events a call makes for its own connection reach the sink before the
// call's answer is returned.
//
// Status codes: "400" refuses bad input, whatever the call - a missing or
// mistyped argument, a value out of bounds, and any text of the request that
// is not valid UTF-8 or longer than max_text_bytes (RequestTexts.h); "500" is
// a fault of the service itself, and each one is written to the engine log.
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/backend/AccountQuotas.h"
#include "platform/backend/AccountStore.h"
#include "platform/backend/Bus.h"
#include "platform/backend/CallTable.h"
#include "platform/backend/Clock.h"
#include "platform/backend/FaultTable.h"
#include "platform/backend/FriendStore.h"
#include "platform/backend/LeaderboardStore.h"
#include "platform/backend/MailStore.h"
#include "platform/backend/MatchServer.h"
#include "platform/backend/NotificationHub.h"
#include "platform/backend/PushSinks.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/ServerClock.h"
#include "platform/backend/ServerInfo.h"
#include "platform/backend/ServiceDatabase.h"
#include "platform/backend/SessionClaims.h"
#include "platform/backend/TableStore.h"
#include "platform/backend/Transport.h"

namespace backend {

// How a service is run, beyond where its data is.
struct ServiceSettings {
    // Other processes (the operator tool on a game's own data folder) may change the failure rules,
    // so each call looks them up in the database. A server, whose operator commands arrive over its
    // lines, keeps them in memory instead.
    bool faults_changed_elsewhere = true;
    // What one account may write a minute.
    Quotas quotas;
    // Threads that make the slow password hashes, and how many more callers may wait for one; past
    // that a password call is refused with "503".
    int password_workers = 2;
    size_t waiting_passwords = 16;
    // Rounds of each password hash (Secrets.h).
    int password_rounds = backend::password_rounds;
    // The most the decoration board accepts, from the game's catalog, which this layer cannot read: set
    // at every start it is given. Without it a start keeps the board's rule, and a new board takes any
    // whole score.
    std::optional<double> deco_most;
};

class Service {
  public:
    Service(const std::filesystem::path& data_folder, const Clock& clock, const StoreChoice& store = {},
            const ServiceSettings& settings = {});
    ~Service();

    // peer: the network address the connection came from ("" for an in-process client); failed
    // logins are also counted by it.
    ConnectionId connect(const std::string& peer = "");
    // Ends the connection's matches, notifications and push sink.
    void disconnect(ConnectionId connection);
    // Where the connection's events go from now on; an empty sink sends them back to its polls. The sink
    // must only queue (PushSinks.h).
    void set_push_sink(ConnectionId connection, PushSink sink) { sinks_.set(connection, std::move(sink)); }
    Reply handle(ConnectionId connection, const Request& request);
    // Runs a call as the account, standing in for that player's own device (the operator's other
    // players).
    Reply act_as(const std::string& account, const std::string& call, const nlohmann::json& args);

    ServerClock& server_clock() { return clock_; }
    ServerInfo& info() { return info_; }
    AccountStore& accounts() { return accounts_; }
    TableStore& tables() { return tables_; }
    LeaderboardStore& leaderboards() { return leaderboards_; }
    MailStore& mail() { return mail_; }
    FaultTable& faults() { return faults_; }
    SessionClaims& sessions() { return sessions_; }
    Bus& bus() { return *bus_; }
    // What opening backend.sqlite did to a damaged file; nothing when it was sound.
    const std::optional<engine::DatabaseRecovery>& recovery() { return database_.recovery(); }
    // Lets the calling thread reach the stores directly until the lease ends.
    [[nodiscard]] ServiceDatabase::Lease lease_store() { return database_.lease(); }

  private:
    Reply run(ConnectionId connection, const Request& request, const CallTable::Entry& entry);
    // The game's leaderboards (GameBoards.h), unless a start or an operator defined them already; the
    // decoration board takes the most it is given.
    void define_game_boards(const std::optional<double>& deco_most);
    // What the group's servers tell each other of this service's shared state.
    void share_through_the_bus();
    // Ends what the servers of the group that are gone left in the store.
    void clear_after_the_gone();

    ServiceDatabase database_;
    // Stopped first of all in the destructor: its handlers reach the parts below.
    std::unique_ptr<Bus> bus_;
    ServerClock clock_;
    ServerInfo info_;
    AccountStore accounts_;
    TableStore tables_;
    LeaderboardStore leaderboards_;
    MailStore mail_;
    PushSinks sinks_;
    NotificationHub notifications_;
    FriendStore friends_;
    MatchServer matches_;
    FaultTable faults_;
    SessionClaims sessions_;
    CallTable calls_;
    std::atomic<ConnectionId> next_connection_;
    std::mutex peers_lock_;
    std::map<ConnectionId, std::string> peers_;
};

}  // namespace backend
