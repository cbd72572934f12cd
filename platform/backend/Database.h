#pragma once
// The service's SQLite file. Opened in WAL mode with full sync so that a
// write is on disk once its transaction commits: a killed process keeps
// every answer it gave. Every statement binds its values; SQL text never
// carries data.
//
// A damaged file never stops the service: it is moved aside and replaced by
// its last-good copy, or started empty (engine/files/DatabaseRecovery.h).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/files/DatabaseRecovery.h"
#include "platform/backend/Statement.h"

struct sqlite3;

namespace backend {

class Database {
  public:
    // today ("yyyy-MM-dd", or empty) names a damaged file moved aside. Throws
    // engine::DatabaseRecoveryError, naming the file, when it can be neither
    // opened nor replaced.
    Database(const std::filesystem::path& file, std::string_view today);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // For schema text only: never pass data through here.
    void execute_script(const std::string& sql);
    Statement prepare(const std::string& sql);
    int64_t changes() const;
    // What the open did to a damaged file; nothing when it was sound.
    const std::optional<engine::DatabaseRecovery>& recovery() const { return recovery_; }

    // Runs work inside one transaction: committed when it returns, rolled
    // back when it throws. Nested calls join the outer transaction.
    template <typename Work>
    auto in_transaction(Work&& work) -> decltype(work()) {
        if (depth_ > 0) return work();
        begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit();
            } else {
                auto result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

  private:
    void begin();
    void commit();
    void rollback();

    std::optional<engine::DatabaseRecovery> recovery_;
    sqlite3* db_ = nullptr;
    int depth_ = 0;
};

}  // namespace backend
