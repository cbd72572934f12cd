#pragma once
// The service's database with its schema, the service's small settings and
// the sequence that orders and names rows. It lives in <data>/backend.sqlite,
// or on a PostgreSQL server when the store choice names one; the schema is
// the same on both.
//
// Threads: each thread reaches the stores through its own connection. The
// thread that made the database uses the first one (the operator side and
// a game's single thread); any other thread holds a lease for the length of
// a call, which binds one pooled connection to it. A store reached from
// another thread without a lease is refused with a DatabaseError.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/files/DatabaseRecovery.h"
#include "platform/backend/Database.h"

namespace backend {

// Where the service keeps its data.
struct StoreChoice {
    // A libpq connection text ("host=127.0.0.1 port=5432 dbname=fenlowe"); empty: the SQLite file.
    std::string postgres;
    // The PostgreSQL schema of the tables, so that several services can share one database.
    std::string schema = "fenlowe";
    // The most connections a service holds open at once for its threads.
    int connections = 8;
};

class ServiceDatabase {
  public:
    // today ("yyyy-MM-dd") names the SQLite file if it is found damaged and moved aside.
    ServiceDatabase(const std::filesystem::path& data_folder, std::string_view today,
                    const StoreChoice& store = {});
    ~ServiceDatabase();
    ServiceDatabase(const ServiceDatabase&) = delete;
    ServiceDatabase& operator=(const ServiceDatabase&) = delete;

    // The calling thread's connection.
    Database& db();

    class Lease {
      public:
        Lease(Lease&& other) noexcept : owner_(other.owner_), held_(other.held_) { other.held_ = nullptr; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease();

      private:
        friend class ServiceDatabase;
        Lease(ServiceDatabase* owner, Database* held) : owner_(owner), held_(held) {}
        ServiceDatabase* owner_;
        Database* held_;
    };
    // Binds a connection to the calling thread until the lease ends, waiting while every one is in
    // use. The first thread, or a thread that holds one already, gets an empty lease.
    [[nodiscard]] Lease lease();

    Database::Engine engine() const { return home_->engine(); }
    // What opening the SQLite file did to a damaged one; nothing when it was sound.
    const std::optional<engine::DatabaseRecovery>& recovery() const { return recovery_; }

    std::optional<std::string> setting(const std::string& key);
    void set_setting(const std::string& key, const std::string& value);
    // Strictly increasing over the life of the database.
    int64_t next_sequence();

  private:
    std::unique_ptr<Database> open_another();
    void give_back(Database* connection);

    StoreChoice store_;
    std::optional<engine::DatabaseRecovery> recovery_;
    std::unique_ptr<Database> home_;
    std::thread::id home_thread_;
    std::mutex pool_mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Database>> pool_;
    std::vector<Database*> idle_;
};

}  // namespace backend
