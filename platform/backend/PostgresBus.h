#pragma once
// The bus of the services sharing one PostgreSQL store (Bus.h): LISTEN on a channel for the whole group
// and one for this service, NOTIFY to send. A message is sent on the sending thread's own store
// connection, so one sent inside a transaction goes only if, and when, it commits; the store hands the
// listeners their messages in commit order. A service's number comes from the store's sequence, and it
// is alive while its listening connection is (pg_stat_activity names it), so a killed server is seen
// gone as soon as the store sees its connection close. The group's servers are rows of
// `group_servers`, so that one that died is known to the rest, however long ago it went.
//
// A notification reaches only the connections listening as it is sent. So that a server whose listening
// connection drops (the store restarting, the line cut) misses nothing, every message is also a row of
// `bus_messages` under its sequence number, kept a minute: once it listens again it reads the rows sent
// since shortly before it lost the line and hands over those it has not heard yet, before any
// notification that came meanwhile, and hears the rest as they come; a message heard twice is handed
// over once.
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>

#include "platform/backend/Bus.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class PostgresBus : public Bus {
  public:
    // Throws DatabaseError when the store refuses.
    PostgresBus(const StoreChoice& store, ServiceDatabase& database);
    ~PostgresBus() override;

    // How long a server's listening connection may be away before the group takes it for gone.
    static constexpr std::chrono::seconds absence_allowed{2};

    int64_t server() const override { return number_; }
    bool alive(int64_t server) override;
    std::vector<int64_t> gone() override;
    void forget(int64_t server) override;
    void to_others(const std::string& topic, const nlohmann::json& message) override;
    void start() override;
    void stop() override;
    // What this server's listening connection is called in pg_stat_activity.
    std::string name() const { return name_of(number_); }

  protected:
    void to_another(int64_t server, const std::string& topic, const nlohmann::json& message) override;

  private:
    using Clock = std::chrono::steady_clock;
    class Listening;
    void listen();
    // Listens again after a loss: takes its place in the group again and hands over what it missed.
    void listen_again();
    // Hands over a message under its sequence number, unless it was heard already.
    void hear(int64_t sequence, const std::string& payload);
    void send(int64_t to, const std::string& topic, const nlohmann::json& message);
    std::string channel(int64_t server) const;
    std::string name_of(int64_t server) const;
    std::string table(const std::string& name) const;

    StoreChoice store_;
    ServiceDatabase& database_;
    const std::string group_;
    int64_t number_ = 0;
    std::unique_ptr<Listening> listening_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
    // The bus thread's own: when the line was lost, the messages heard lately (their numbers, oldest
    // first), and since when each server of the group has been seen without its listening connection.
    std::optional<Clock::time_point> lost_at_;
    std::deque<std::pair<Clock::time_point, int64_t>> heard_lately_;
    std::unordered_set<int64_t> heard_;
    std::map<int64_t, Clock::time_point> absent_since_;
};

}  // namespace backend
