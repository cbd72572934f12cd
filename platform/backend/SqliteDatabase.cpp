/*
 * Runs a service database on one SQLite connection and turns SQLite's error codes into exceptions.
 * prepare() lends a compiled statement from the connection's cache to a SqliteStatement, which
 * copies out all its rows at the first step and gives the statement back when destroyed.
 * Transactions take a mutex shared by the connections made from one another before they take the
 * file's write lock. Statements must be gone before their database is, because they point into its
 * cache and its handle.
 */
#include "platform/backend/SqliteDatabase.h"

#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace backend {

// Statements prepared once and kept for their next use: the same few calls run many times a second
// (the notification poll, the send queue, sign-in), and compiling their SQL cost more than running it.
// Each is reset and unbound before it is lent again; one lent out twice at once is prepared twice.
class SqliteDatabase::StatementCache {
  public:
    struct Lent {
        sqlite3_stmt* statement;
        std::vector<sqlite3_stmt*>* idle;  // where it goes back to
    };
    ~StatementCache() {
        for (auto& [sql, idle] : idle_)
            for (sqlite3_stmt* statement : idle) sqlite3_finalize(statement);
    }
    // Lends an idle statement whose SQL text is exactly the same, or compiles one. The entry in
    // the map is made before compiling, so the returned statement has a list to go back to even on
    // its first use.
    Lent lend(sqlite3* db, const std::string& sql) {
        std::vector<sqlite3_stmt*>& idle = idle_[sql];
        if (!idle.empty()) {
            sqlite3_stmt* statement = idle.back();
            idle.pop_back();
            return {statement, &idle};
        }
        sqlite3_stmt* statement = nullptr;
        // The persistent flag tells SQLite that the statement will be kept for a long time, so it
        // avoids its small pool of fast memory for it.
        const int code = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                            SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (code != SQLITE_OK) {
            sqlite3_finalize(statement);
            throw DatabaseError(sqlite3_errmsg(db));
        }
        return {statement, &idle};
    }
    static void give_back(const Lent& lent) {
        // The result is ignored on purpose: sqlite3_reset repeats the error of the last step,
        // which the step has already reported. Bindings survive a reset, so they are cleared
        // separately, or the next borrower would inherit the old values for parameters it leaves
        // unbound.
        sqlite3_reset(lent.statement);
        sqlite3_clear_bindings(lent.statement);
        lent.idle->push_back(lent.statement);
    }

  private:
    // Nodes stay where they are as the map grows, so a lent statement keeps its way back.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle_;
};

namespace {
void check(sqlite3* db, int code) {
    if (code != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(db));
}

// Reads every row at the first step and resets at once, so that no statement holds a read of
// the file open between steps: a read left open while other connections commit would make this
// connection's next write transaction fail at once instead of waiting its turn.
class SqliteStatement : public StatementEngine {
  public:
    // lent_ is declared before stmt_, and members are initialised in that order, so stmt_ can be
    // taken from it.
    SqliteStatement(sqlite3* db, SqliteDatabase::StatementCache& cache, const std::string& sql)
        : db_(db), lent_(cache.lend(db, sql)), stmt_(lent_.statement) {}
    ~SqliteStatement() override {
        for (auto& row : rows_)
            for (sqlite3_value* value : row) sqlite3_value_free(value);
        SqliteDatabase::StatementCache::give_back(lent_);
    }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind_text(std::string_view text) override {
        // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's string may
        // end before the first step.
        check(db_, sqlite3_bind_text(stmt_, next_parameter_++, text.data(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT));
    }
    void bind_integer(int64_t number) override {
        check(db_, sqlite3_bind_int64(stmt_, next_parameter_++, number));
    }
    void bind_real(double number) override {
        check(db_, sqlite3_bind_double(stmt_, next_parameter_++, number));
    }
    void bind_null() override { check(db_, sqlite3_bind_null(stmt_, next_parameter_++)); }

    // The first call runs the SQL and leaves row_ at 0; later calls move row_ on and stop it at
    // the row count. With two rows the answers are true, true, false, and false again for every
    // further call.
    bool step() override {
        if (!ran_) {
            // Set before the read, so that a step after a failed read does not run the SQL a
            // second time.
            ran_ = true;
            read_all();
            return !rows_.empty();
        }
        if (row_ < rows_.size()) ++row_;
        return row_ < rows_.size();
    }

    bool is_null(int column) const override { return sqlite3_value_type(value(column)) == SQLITE_NULL; }
    std::string text(int column) const override {
        sqlite3_value* cell = value(column);
        // The text is asked for before its length: this call may convert the value to UTF-8, and
        // sqlite3_value_bytes then counts the converted form. A NULL gives a null pointer and
        // reads as an empty string.
        const unsigned char* text = sqlite3_value_text(cell);
        if (!text) return {};
        return std::string(reinterpret_cast<const char*>(text),
                           static_cast<size_t>(sqlite3_value_bytes(cell)));
    }
    int64_t integer(int column) const override { return sqlite3_value_int64(value(column)); }
    double real(int column) const override { return sqlite3_value_double(value(column)); }

  private:
    void read_all() {
        const int columns = sqlite3_column_count(stmt_);
        for (int code; (code = sqlite3_step(stmt_)) != SQLITE_DONE;) {
            if (code != SQLITE_ROW) {
                // Copied before the reset, because the message belongs to the connection and later
                // calls may overwrite it.
                std::string why = sqlite3_errmsg(db_);
                sqlite3_reset(stmt_);
                throw DatabaseError(why);
            }
            auto& row = rows_.emplace_back();
            for (int column = 0; column < columns; ++column) {
                // A column's value lasts only until the next step, so each is duplicated; the
                // copies belong to rows_ and are freed by the destructor. A NULL column is
                // duplicated into a real value too, so a null pointer here can only mean that
                // memory ran out.
                row.push_back(sqlite3_value_dup(sqlite3_column_value(stmt_, column)));
                if (!row.back()) throw DatabaseError("out of memory");
            }
        }
        sqlite3_reset(stmt_);
    }

    // Also throws before the first step and after the last row, when there is no current row to
    // read.
    sqlite3_value* value(int column) const {
        if (row_ >= rows_.size() || column < 0 || static_cast<size_t>(column) >= rows_[row_].size())
            throw DatabaseError("no such column in the current row");
        return rows_[row_][static_cast<size_t>(column)];
    }

    sqlite3* db_;
    SqliteDatabase::StatementCache::Lent lent_;
    sqlite3_stmt* stmt_ = nullptr;
    int next_parameter_ = 1;
    bool ran_ = false;
    std::vector<std::vector<sqlite3_value*>> rows_;
    size_t row_ = 0;
};
}  // namespace

// Recovery runs while the members are initialised, before open() touches the file, so the
// connection is made to the file that recovery left in place.
SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, std::string_view today)
    : file_(file),
      recovery_(engine::recover_database(file, today)),
      writer_(std::make_shared<std::mutex>()),
      statements_(std::make_unique<StatementCache>()) {
    open(file);
    try {
        engine::keep_last_good_copy(db_, file);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the handle has to be closed here.
        sqlite3_close(db_);
        throw;
    }
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, std::shared_ptr<std::mutex> writer)
    : file_(file), writer_(std::move(writer)), statements_(std::make_unique<StatementCache>()) {
    open(file);
}

void SqliteDatabase::open(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed;
        // it is null only when there was no memory for it, and closing null does nothing.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw engine::DatabaseRecoveryError("cannot open " + file.string() + ": " + why);
    }
    // Waits up to 5000 ms for a lock held by another connection before giving up with an error.
    sqlite3_busy_timeout(db_, 5000);
    try {
        // Full sync and foreign keys are settings of the connection, not of the file, so every
        // connection has to run this.
        execute_script("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    } catch (const DatabaseError& e) {
        sqlite3_close(db_);
        throw engine::DatabaseRecoveryError("cannot open " + file.string() + ": " + e.what());
    }
}

SqliteDatabase::~SqliteDatabase() {
    // The cached statements are finalized first: sqlite3_close refuses to close a connection that
    // still has statements.
    statements_.reset();
    sqlite3_close(db_);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::another_connection() const {
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(file_, writer_));
}

void SqliteDatabase::execute_script(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError(why);
    }
}

Statement SqliteDatabase::prepare(const std::string& sql) {
    return Statement(std::make_unique<SqliteStatement>(db_, *statements_, sql));
}

int64_t SqliteDatabase::changes() const { return sqlite3_changes64(db_); }

// The mutex comes first, then BEGIN IMMEDIATE, which takes the file's write lock at once rather
// than at the first write. The mutex is not recursive: a thread inside a transaction must not
// begin another on a connection that shares it.
void SqliteDatabase::begin() {
    writing_ = std::unique_lock(*writer_);
    try {
        execute_script("BEGIN IMMEDIATE");
    } catch (...) {
        writing_.unlock();
        throw;
    }
}

void SqliteDatabase::commit() {
    // When this throws, the mutex stays held until rollback() lets go of it.
    execute_script("COMMIT");
    writing_.unlock();
}

void SqliteDatabase::rollback() {
    // Errors are ignored because SQLite may already have ended the transaction by itself after a
    // failure. The ownership test below is needed since unlocking a lock that is not held throws.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (writing_.owns_lock()) writing_.unlock();
}

}  // namespace backend
