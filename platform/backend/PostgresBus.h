#pragma once
// The bus of the services sharing one PostgreSQL store (Bus.h): LISTEN on a channel for the whole group
// and one for this service, NOTIFY to send. A message is sent on the sending thread's own store
// connection, so one sent inside a transaction goes only if, and when, it commits; the store hands the
// listeners their messages in commit order. A service's number comes from the store's sequence, and it
// is alive while its listening connection is (pg_stat_activity names it), so a killed server is seen
// gone as soon as the store sees its connection close.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/Bus.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class PostgresBus : public Bus {
  public:
    // Throws DatabaseError when the store refuses.
    PostgresBus(const StoreChoice& store, ServiceDatabase& database);
    ~PostgresBus() override;

    int64_t server() const override { return number_; }
    bool alive(int64_t server) override;
    void to_others(const std::string& topic, const nlohmann::json& message) override;
    void start() override;
    void stop() override;

  protected:
    void to_another(int64_t server, const std::string& topic, const nlohmann::json& message) override;

  private:
    class Listening;
    void listen();
    void send(const std::string& channel, const std::string& topic, const nlohmann::json& message);
    std::string channel(int64_t server) const;
    std::string name_of(int64_t server) const;

    StoreChoice store_;
    ServiceDatabase& database_;
    const std::string group_;
    int64_t number_ = 0;
    std::unique_ptr<Listening> listening_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace backend
