/*
 * Recovery has two halves tied together by the generation in user_version. Before a file is
 * opened, recover_database inspects it and its last-good copy, and set_aside_database swaps a bad
 * file for the copy. While it is open, keep_last_good_copy raises the generation and then takes
 * the copy, and CheckpointKeeper does so again after it has moved a long log into the file. A file
 * whose log was lost therefore shows a lower generation than its copy.
 */
#include "engine/files/DatabaseRecovery.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/files/AtomicWrite.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The suffix is appended to the whole name, extension included, as SQLite names its own
// companions: "a.db" gives "a.db-wal".
fs::path with_suffix(const fs::path& file, std::string_view suffix) {
    fs::path joined = file;
    joined += std::string(suffix);
    return joined;
}

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

// A look at a database file: opened without creating it, checked, and its generation read.
struct Inspection {
    std::optional<std::string> problem;
    int64_t generation = 0;
};

// Gives the first column of the first row. A query that yields no row counts as a failure too, and
// problem is set only when nothing is returned.
std::optional<int64_t> single_number(sqlite3* db, const char* sql, std::string& problem) {
    sqlite3_stmt* statement = nullptr;
    std::optional<int64_t> number;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        number = sqlite3_column_int64(statement, 0);
    } else {
        // The message is read before the statement is finalized, as later calls on the connection
        // may replace it.
        problem = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return number;
}

// The full check: a quick one misses an index that no longer matches its table, and the store finds
// its keys through that index, so its writes would land beside what it reads.
std::optional<std::string> integrity_check(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> problem;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
    } else if (sqlite3_step(statement) != SQLITE_ROW) {
        problem = sqlite3_errmsg(db);
    } else {
        // A sound database answers with the single row "ok"; for a damaged one the first row is
        // enough to describe the problem.
        std::string verdict(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
        if (verdict != "ok") problem = "integrity_check: " + verdict;
    }
    sqlite3_finalize(statement);
    return problem;
}

// The flags leave out SQLITE_OPEN_CREATE, so a missing file is reported as a problem and not made.
// The generation stays 0 when a problem is found.
Inspection inspect(const fs::path& file, int flags) {
    Inspection seen;
    sqlite3* raw = nullptr;
    int opened = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must be closed, so it
    // gets its owner before the result is looked at.
    Connection db(raw);
    if (opened != SQLITE_OK) {
        seen.problem = db ? sqlite3_errmsg(db.get()) : "out of memory";
        return seen;
    }
    // Waits up to two seconds for another connection's lock before the check gives up and the lock
    // counts as a problem.
    sqlite3_busy_timeout(db.get(), 2000);
    // Opening alone reads little or nothing of the file, so one that is no database at all is
    // typically found out only here.
    seen.problem = integrity_check(db.get());
    if (seen.problem) return seen;
    std::string problem;
    if (auto generation = single_number(db.get(), "PRAGMA user_version", problem)) {
        seen.generation = *generation;
    } else {
        seen.problem = problem;
    }
    return seen;
}

std::string read_whole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DatabaseRecoveryError("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path free_damaged_name(const fs::path& file, std::string_view today) {
    const std::string base = today.empty() ? ".damaged" : ".damaged-" + std::string(today);
    fs::path name = with_suffix(file, base);
    // The log's name is tested too, because a missing database can leave a kept log with no file
    // beside it, and a rename would overwrite that log. Without a date the names run ".damaged",
    // ".damaged-2", ".damaged-3".
    for (int number = 2; fs::exists(name) || fs::exists(with_suffix(name, "-wal")); ++number) {
        name = with_suffix(file, base + "-" + std::to_string(number));
    }
    return name;
}

// Moves the file and its write-ahead log aside; the shared-memory index is only a cache of the log
// and goes.
void move_aside(const fs::path& file, const fs::path& damaged) {
    std::error_code error;
    if (fs::exists(file)) fs::rename(file, damaged, error);
    // The log must leave with its file: SQLite pairs the two by name, so one left behind would lie
    // beside the restored copy. This also runs when the file itself is missing.
    if (!error && fs::exists(with_suffix(file, "-wal"))) {
        fs::rename(with_suffix(file, "-wal"), with_suffix(damaged, "-wal"), error);
    }
    if (error) {
        throw DatabaseRecoveryError("cannot recover " + file.string() +
                                    ": cannot move it aside: " + error.message());
    }
    fs::remove(with_suffix(file, "-shm"), error);
}

}  // namespace

std::string DatabaseRecovery::describe() const {
    std::string reason = problem;
    // SQLite's report can span several lines, and the log entry has to stay on one.
    std::replace(reason.begin(), reason.end(), '\n', ';');
    std::string line = file.string() + " was damaged (" + reason + "); kept as " + damaged_copy.string();
    line += outcome == Outcome::restored ? ", its last good copy restored" : ", started afresh";
    return line;
}

fs::path last_good_copy_of(const fs::path& file) { return with_suffix(file, ".last-good"); }

// The copy is inspected first because its generation is the measure for the file. An unsound copy
// is treated as absent: a sound file then passes without a comparison, and a missing file is left
// to be created.
std::optional<DatabaseRecovery> recover_database(const fs::path& file, std::string_view today) {
    const fs::path copy = last_good_copy_of(file);
    std::optional<Inspection> good;
    if (fs::exists(copy)) {
        Inspection seen = inspect(copy, SQLITE_OPEN_READONLY);
        if (!seen.problem) good = seen;
    }
    std::optional<std::string> problem;
    if (!fs::exists(file)) {
        if (!good) return std::nullopt;
        problem = "the file is missing";
    } else {
        // The file is opened for writing, since SQLite may have to rebuild the log's shared-memory
        // index before it can read a file with a log.
        Inspection seen = inspect(file, SQLITE_OPEN_READWRITE);
        problem = seen.problem;
        // With the copy at generation 5, a file at 4 has lost its log, while one at 5 or above
        // passes.
        if (!problem && good && seen.generation < good->generation) {
            problem = "older than its last good copy: its write-ahead log is lost";
        }
    }
    if (!problem) return std::nullopt;
    return set_aside_database(file, today, *problem);
}

DatabaseRecovery set_aside_database(const fs::path& file, std::string_view today,
                                    const std::string& problem) {
    const fs::path copy = last_good_copy_of(file);
    // The copy is checked here again because callers can come straight to this function, and
    // before the file is moved so that the outcome is settled first.
    const bool good = fs::exists(copy) && !inspect(copy, SQLITE_OPEN_READONLY).problem;
    DatabaseRecovery recovery;
    recovery.file = file;
    recovery.problem = problem;
    recovery.damaged_copy = free_damaged_name(file, today);
    move_aside(file, recovery.damaged_copy);
    if (good) {
        try {
            // The copy is written out and not renamed, so it stays in place for another recovery.
            // If this fails, the damaged file remains under its new name.
            write_file_atomically(file, read_whole(copy));
        } catch (const std::exception& e) {
            throw DatabaseRecoveryError("cannot recover " + file.string() + ": " + e.what());
        }
        recovery.outcome = DatabaseRecovery::Outcome::restored;
    } else {
        // Nothing is written here: the path stays empty for whoever opens the database next.
        recovery.outcome = DatabaseRecovery::Outcome::started_fresh;
    }
    return recovery;
}

// The generation is raised before the copy is taken, so the copy carries the new number. If the
// main file holds 4, the 5 goes into its log and into the copy; losing the log leaves 4 against 5.
void keep_last_good_copy(sqlite3* db, const fs::path& file) {
    std::string problem;
    auto generation = single_number(db, "PRAGMA user_version", problem);
    const std::string raise = "PRAGMA user_version = " + std::to_string(generation.value_or(0) + 1);
    // value_or(0) above only lets the text be built; a failed read stops here before the statement
    // runs.
    if (!generation || sqlite3_exec(db, raise.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseRecoveryError("cannot mark " + file.string() + ": " + sqlite3_errmsg(db));
    }
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    Connection memory(raw);
    // The backup reads through the open connection, so pages still in the log are included. Its
    // target in memory can then be serialized to one block of bytes for the atomic write.
    sqlite3_backup* backup = memory ? sqlite3_backup_init(memory.get(), "main", db, "main") : nullptr;
    // -1 asks for all pages in one step, and anything but SQLITE_DONE means the copy is
    // incomplete.
    int copied = backup ? sqlite3_backup_step(backup, -1) : SQLITE_NOMEM;
    sqlite3_backup_finish(backup);
    sqlite3_int64 size = 0;
    // The buffer belongs to this function and is released with sqlite3_free on both ways out
    // below.
    unsigned char* bytes =
        copied == SQLITE_DONE ? sqlite3_serialize(memory.get(), "main", &size, 0) : nullptr;
    if (!bytes) throw DatabaseRecoveryError("cannot copy " + file.string() + ": " + sqlite3_errstr(copied));
    // The copy is marked as a plain rollback-journal file, so that checking it leaves no log beside it;
    // the store turns a restored copy back to write-ahead logging when it opens it.
    constexpr sqlite3_int64 write_version = 18, read_version = 19;
    // The size test keeps both offsets inside the buffer; the format uses 1 for a rollback journal
    // and 2 for write-ahead logging.
    if (size > read_version) bytes[write_version] = bytes[read_version] = 1;
    try {
        write_file_atomically(last_good_copy_of(file), std::string_view(reinterpret_cast<const char*>(bytes),
                                                                        static_cast<size_t>(size)));
    } catch (const std::exception& e) {
        sqlite3_free(bytes);
        throw DatabaseRecoveryError("cannot keep a copy of " + file.string() + ": " + e.what());
    }
    sqlite3_free(bytes);
}

// SQLite keeps the bare this pointer for its hook, so the keeper must stay alive and in place for
// as long as db can commit.
void CheckpointKeeper::take_over(sqlite3* db, const fs::path& file) {
    db_ = db;
    file_ = file;
    log_pages_ = 0;
    // A log hook of one's own replaces SQLite's automatic checkpoint.
    sqlite3_wal_hook(db, &CheckpointKeeper::note_log_pages, this);
}

// SQLite calls this after a commit to the log, with the log's length in pages. It only notes the
// number and leaves the work to after_commit; a result other than SQLITE_OK would be passed on as
// an error of the commit.
int CheckpointKeeper::note_log_pages(void* keeper, sqlite3*, const char*, int pages) {
    static_cast<CheckpointKeeper*>(keeper)->log_pages_ = pages;
    return SQLITE_OK;
}

void CheckpointKeeper::after_commit() {
    // Does nothing before take_over, nor at 999 pages; 1000 starts a checkpoint.
    if (!db_ || log_pages_ < log_pages_per_checkpoint) return;
    // Reset before the work, because raising the generation is a commit of its own and makes the
    // hook store the current length. If the checkpoint could not empty the log, that length is
    // still high and the next call tries again.
    log_pages_ = 0;
    // Whatever part of the log the checkpoint moved, the raised generation and the copy that follow
    // keep the file behind its copy.
    if (sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        log("cannot checkpoint " + file_.string() + ": " + sqlite3_errmsg(db_));
    try {
        keep_last_good_copy(db_, file_);
    } catch (const DatabaseRecoveryError& e) {
        log(std::string("a lost log of ") + file_.string() + " would go unseen: " + e.what());
    }
}

}  // namespace engine
