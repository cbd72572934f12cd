#include "platform/backend/Database.h"

#include <sqlite3.h>

namespace backend {

Database::Database(const std::filesystem::path& file, std::string_view today)
    : recovery_(engine::recover_database(file, today)) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw engine::DatabaseRecoveryError("cannot open " + file.string() + ": " + why);
    }
    sqlite3_busy_timeout(db_, 5000);
    try {
        execute_script("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
        engine::keep_last_good_copy(db_, file);
    } catch (const DatabaseError& e) {
        sqlite3_close(db_);
        throw engine::DatabaseRecoveryError("cannot open " + file.string() + ": " + e.what());
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database() { sqlite3_close(db_); }

void Database::execute_script(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError(why);
    }
}

Statement Database::prepare(const std::string& sql) { return Statement(db_, sql); }

int64_t Database::changes() const { return sqlite3_changes64(db_); }

void Database::begin() {
    execute_script("BEGIN IMMEDIATE");
    ++depth_;
}

void Database::commit() {
    execute_script("COMMIT");
    --depth_;
}

void Database::rollback() {
    --depth_;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace backend
