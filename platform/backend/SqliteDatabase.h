#pragma once
// A service database in one SQLite file, opened in WAL mode with full sync:
// a transaction is on disk when its commit returns.
//
// A damaged file never stops the service: it is moved aside and replaced by
// its last-good copy, or started empty (engine/files/DatabaseRecovery.h).
// More connections to the same file (one per thread of a server) skip that
// step and share one writer lock, so their transactions queue in the
// process instead of polling the file's lock.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/files/DatabaseRecovery.h"
#include "platform/backend/Database.h"

struct sqlite3;

namespace backend {

class SqliteDatabase : public Database {
  public:
    // today ("yyyy-MM-dd", or empty) names a damaged file moved aside. Throws
    // engine::DatabaseRecoveryError, naming the file, when it can be neither
    // opened nor replaced.
    SqliteDatabase(const std::filesystem::path& file, std::string_view today);
    ~SqliteDatabase() override;

    // Another connection to this connection's file.
    std::unique_ptr<SqliteDatabase> another_connection() const;

    Engine engine() const override { return Engine::sqlite; }
    void execute_script(const std::string& sql) override;
    Statement prepare(const std::string& sql) override;
    int64_t changes() const override;
    // What the open did to a damaged file; nothing when it was sound.
    const std::optional<engine::DatabaseRecovery>& recovery() const { return recovery_; }

    // The connection's prepared statements, kept between uses.
    class StatementCache;

  protected:
    void begin() override;
    void commit() override;
    void rollback() override;

  private:
    SqliteDatabase(const std::filesystem::path& file, std::shared_ptr<std::mutex> writer);
    void open(const std::filesystem::path& file);

    std::filesystem::path file_;
    std::optional<engine::DatabaseRecovery> recovery_;
    sqlite3* db_ = nullptr;
    std::shared_ptr<std::mutex> writer_;
    std::unique_lock<std::mutex> writing_;
    std::unique_ptr<StatementCache> statements_;
};

}  // namespace backend
