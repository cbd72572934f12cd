#pragma once
// What the servers on one store tell each other. A service alone on its store (SQLite: the game's own, or
// its one server) has the in-process bus, which hands a message to its own handlers at once. Services
// sharing a PostgreSQL store each have a PostgresBus (LISTEN/NOTIFY): every one hears what is sent to all
// and what is sent to it, in the order the store committed the sends.
//
// A message is small (a relay message, a notice, "the clock moved"), a JSON value under a topic. A
// topic's handler runs inside the send for this server's own messages (to_all, to_server of its own
// number), so they keep the timing of a server alone, and on the bus's own thread for another's; it must
// only queue work or take a database lease of its own (ServiceDatabase::lease).
//
// Connections: a server numbers its connections from server_base(its number) on, so a connection's id
// names its server across the group (server_of).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/CallTable.h"

namespace backend {

class ServiceDatabase;

inline constexpr int server_bits = 40;
inline ConnectionId server_base(int64_t server) { return server << server_bits; }
inline int64_t server_of(ConnectionId connection) { return connection >> server_bits; }

class Bus {
  public:
    using Handler = std::function<void(const nlohmann::json& message)>;
    virtual ~Bus() = default;

    // This service's number in its group; 0 for a service alone.
    virtual int64_t server() const = 0;
    // Whether the server of this number still runs (a killed one is gone at once: its store connection
    // went with it).
    virtual bool alive(int64_t server) = 0;
    // The servers of the group that have not run for a while (a server whose listening connection is
    // only coming back is not among them); for the upkeep only. None for a service alone.
    virtual std::vector<int64_t> gone() { return {}; }
    // Takes a gone server out of the group, once what it left is cleared; inside the caller's
    // transaction.
    virtual void forget(int64_t) {}
    // To every server of the group, this one first.
    void to_all(const std::string& topic, const nlohmann::json& message) {
        deliver(topic, message);
        to_others(topic, message);
    }
    // To every other server of the group.
    virtual void to_others(const std::string& topic, const nlohmann::json& message) = 0;
    // To the server of this number only.
    void to_server(int64_t server, const std::string& topic, const nlohmann::json& message) {
        if (server == this->server())
            deliver(topic, message);
        else
            to_another(server, topic, message);
    }
    // Where a topic's messages go; set before any is sent.
    void on(const std::string& topic, Handler handler) { handlers_[topic] = std::move(handler); }
    // What the group's upkeep does now and then, on the bus's thread (PostgresBus: a few times a second;
    // in-process: never, as a service alone has no other server to outlive).
    void set_upkeep(std::function<void()> work) { upkeep_ = std::move(work); }
    // Starts hearing, once every handler is set.
    virtual void start() {}
    // Stops hearing: no handler runs once this returns.
    virtual void stop() {}

  protected:
    virtual void to_another(int64_t server, const std::string& topic, const nlohmann::json& message) = 0;
    void deliver(const std::string& topic, const nlohmann::json& message) const;
    void keep_up() const {
        if (upkeep_) upkeep_();
    }

  private:
    std::map<std::string, Handler> handlers_;
    std::function<void()> upkeep_;
};

// The bus of a service alone on its store.
class InProcessBus : public Bus {
  public:
    int64_t server() const override { return 0; }
    bool alive(int64_t server) override { return server == 0; }
    void to_others(const std::string&, const nlohmann::json&) override {}

  protected:
    void to_another(int64_t, const std::string&, const nlohmann::json&) override {}
};

}  // namespace backend
