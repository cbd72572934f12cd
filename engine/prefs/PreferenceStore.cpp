/*
 * Keeps typed values by key in memory and, when opened on a file, writes each change to an SQLite
 * table as well. Reads are answered from entries_ alone; a write goes to the file first and
 * reaches entries_ only once SQLite has taken it. In a transaction the file's own transaction
 * begins at the first write, while before_transaction_ holds the old values for a rollback. The
 * sync level is set before a transaction begins, from a per-thread count of KillSafeCommits
 * scopes. Every change, a rollback included, gives the store a new revision.
 */
#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/FrameCosts.h"
#include "engine/prefs/KillSafeCommits.h"

namespace engine {

namespace {

// A count rather than a flag, so that with nested scopes only the end of the outermost brings the
// full sync back.
thread_local int kill_safe_scopes = 0;

// The sync the next commit needs: to the disk, unless a KillSafeCommits scope lets it stop at the log.
const char* sync_for_next_commit() {
    return kill_safe_scopes > 0 ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
}

// A transaction reaches the file at its first write, so one that writes nothing (a scene start that
// changes no stored value) costs no commit. Whether it has is the connection's own state.
bool begun_in_file(sqlite3* db) { return db && !sqlite3_get_autocommit(db); }

// The type column of the entries table.
enum class StoredType : int { whole = 0, real = 1, text = 2 };

StoredType stored_type(const PrefValue& value) {
    if (std::holds_alternative<int32_t>(value)) return StoredType::whole;
    if (std::holds_alternative<float>(value)) return StoredType::real;
    return StoredType::text;
}

// One row of the file as an entry, or nothing when the row is not one this store writes.
std::optional<PrefValue> row_value(sqlite3_stmt* row) {
    int type = sqlite3_column_int(row, 1);
    // The value column has no declared type and can hold anything, so SQLite's own type for the
    // value is checked against the type column.
    int kind = sqlite3_column_type(row, 2);
    switch (static_cast<StoredType>(type)) {
        case StoredType::whole: {
            if (kind != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            // A number outside 32 bits is refused instead of being cut down to a different value.
            if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
                return std::nullopt;
            }
            return PrefValue(static_cast<int32_t>(value));
        }
        case StoredType::real:
            // SQLite keeps a NaN as NULL.
            if (kind == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
            if (kind != SQLITE_FLOAT && kind != SQLITE_INTEGER) return std::nullopt;
            return PrefValue(static_cast<float>(sqlite3_column_double(row, 2)));
        case StoredType::text: {
            if (kind != SQLITE_TEXT) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            // The length comes from SQLite, so text with a zero byte inside is read whole.
            return PrefValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2))));
        }
    }
    // Reached when the type column holds a number that is none of the three.
    return std::nullopt;
}

void bind_value(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (auto* whole = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, index, *whole);
    } else if (auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, static_cast<double>(*real));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

// Shared by every store, so a revision names one state of one store.
uint64_t next_revision() {
    // Atomic, so that stores on different threads never draw the same number. The first one drawn
    // is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

PreferenceStore::PreferenceStore() : revision_(next_revision()) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : revision_(next_revision()) {
    try {
        open(file);
        load();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection has to be closed
        // here.
        close();
        throw;
    }
}

PreferenceStore::PreferenceStore(const std::filesystem::path& file, std::string_view today)
    : revision_(next_revision()), recovery_(recover_database(file, today)) {
    auto open_and_load = [&] {
        try {
            open(file);
            load();
        } catch (...) {
            close();
            // load may have read some rows before it failed, and the second attempt must not start
            // with them.
            entries_.clear();
            throw;
        }
    };
    try {
        open_and_load();
    } catch (const PreferenceStoreError& refused) {
        // A file that passed the check yet is no store, a database of another shape, is set aside like a
        // damaged one; any other failure is the folder's or the disk's.
        if (recovery_ || !std::filesystem::exists(file))
            throw DatabaseRecoveryError("cannot open " + file.string() + ": " + refused.what());
        recovery_ = set_aside_database(file, today, refused.what());
        // Tried once more only: a second refusal is reported instead of setting another file
        // aside.
        try {
            open_and_load();
        } catch (const PreferenceStoreError& again) {
            throw DatabaseRecoveryError("cannot open " + file.string() + ": " + again.what());
        }
    }
    try {
        // Comes after open_and_load, so the copy is taken only from a file whose shape was checked
        // and whose rows were all read.
        keep_last_good_copy(db_, file);
    } catch (...) {
        close();
        throw;
    }
    checkpoints_.take_over(db_, file);
}

PreferenceStore::~PreferenceStore() { close(); }

// The statements go before the connection, because sqlite3_close refuses while one is still open.
// The SQLite calls accept null, so this also serves an open that stopped halfway, and the nulls
// set at the end let the destructor run it again.
void PreferenceStore::close() {
    log_syncer_.reset();  // what it was asked to sync reaches the disk first
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
    upsert_ = delete_ = nullptr;
    db_ = nullptr;
}

void PreferenceStore::open(const std::filesystem::path& file) {
    // SQLite usually hands back a connection even when opening fails. fail reads the message from
    // it, and the constructor's catch closes it.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        fail("cannot open " + file.string());
    }
    // A lock held by another connection is waited for up to two seconds before a call fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    // SQLite keeps this statement's text without IF NOT EXISTS, and the query below compares
    // against that text. A change to the columns or even the spacing here must be made there too,
    // or new files would be refused.
    exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    // Anything else in the file (an entries table of another shape, a trigger, a view) could refuse or
    // change the store's writes: such a file is no store.
    sqlite3_stmt* others = prepare(
        "SELECT count(*) FROM sqlite_schema WHERE NOT ((type = 'table' AND name = 'entries' AND sql = "
        "'CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)') OR "
        "(type = 'index' AND name = 'sqlite_autoindex_entries_1'))");
    const bool only_entries = sqlite3_step(others) == SQLITE_ROW && sqlite3_column_int(others, 0) == 0;
    // Finalized before fail can throw, since an open statement would keep close from closing the
    // connection.
    sqlite3_finalize(others);
    if (!only_entries) fail("not a store: the file holds other tables or another entries table");
    upsert_ = prepare(
        "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    delete_ = prepare("DELETE FROM entries WHERE key = ?1");
    // The log's path is asked of SQLite, so the syncer opens the very file this connection writes.
    log_syncer_.emplace(sqlite3_filename_wal(sqlite3_db_filename(db_, "main")));
}

void PreferenceStore::load() {
    sqlite3_stmt* rows = prepare("SELECT key, type, value FROM entries");
    int step;
    while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
        // Rows with a key that is not text, or a value row_value refuses, are left out of memory
        // but stay in the file.
        if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (auto value = row_value(rows)) {
            entries_.insert_or_assign(std::string(key, static_cast<size_t>(sqlite3_column_bytes(rows, 0))),
                                      std::move(*value));
        }
    }
    sqlite3_finalize(rows);
    changed();
    // The loop ends on any result but a row, and only SQLITE_DONE means that the whole table was
    // read.
    if (step != SQLITE_DONE) fail("cannot read the entries");
}

void PreferenceStore::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
}

sqlite3_stmt* PreferenceStore::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) fail(sql);
    return statement;
}

// Adds the message of the connection's latest failure, so it has to run before another SQLite call
// replaces it.
std::string PreferenceStore::describe(std::string_view what) const {
    std::string message = "preference store: ";
    message += what;
    if (db_) {
        message += ": ";
        message += sqlite3_errmsg(db_);
    }
    return message;
}

void PreferenceStore::fail(std::string_view what) { throw PreferenceStoreError(describe(what)); }

void PreferenceStore::rollback_and_fail(std::string_view what) {
    // The message is built first, because the ROLLBACK would overwrite SQLite's error text.
    std::string message = describe(what);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw PreferenceStoreError(message);
}

// A missing key and a value of another type both read as 0. Nothing is converted: a stored float
// 2.0 gives 0 here, and get_float and get_string treat other types alike.
int32_t PreferenceStore::get_int(std::string_view key) const {
    const auto* value = entry(key);
    const auto* whole = value ? std::get_if<int32_t>(value) : nullptr;
    return whole ? *whole : 0;
}

float PreferenceStore::get_float(std::string_view key) const {
    const auto* value = entry(key);
    const auto* real = value ? std::get_if<float>(value) : nullptr;
    return real ? *real : 0.0f;
}

std::string PreferenceStore::get_string(std::string_view key) const {
    const auto* value = entry(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

std::vector<PrefEntry> PreferenceStore::all_entries() const {
    std::vector<PrefEntry> all;
    all.reserve(entries_.size());
    for (const auto& [key, value] : entries_) all.push_back({key, value});
    return all;
}

bool PreferenceStore::has_key(std::string_view key) const { return entries_.find(key) != entries_.end(); }

// The pointer leads into entries_, so it must not be kept past a change to the store.
const PrefValue* PreferenceStore::entry(std::string_view key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void PreferenceStore::set_int(std::string_view key, int32_t value) {
    PrefEntry one{std::string(key), value};
    set_entries({&one, 1});
}

void PreferenceStore::set_float(std::string_view key, float value) {
    PrefEntry one{std::string(key), value};
    set_entries({&one, 1});
}

void PreferenceStore::set_string(std::string_view key, std::string_view value) {
    PrefEntry one{std::string(key), std::string(value)};
    set_entries({&one, 1});
}

void PreferenceStore::set_entries(std::span<const PrefEntry> entries) {
    // If the file refuses the write this throws, and entries_ is left without any of the batch.
    if (db_) write_to_file(entries);
    for (const auto& entry : entries) {
        // Has to come before the insert, which would replace the value to be kept.
        keep_for_rollback(entry.key);
        entries_.insert_or_assign(entry.key, entry.value);
    }
    changed();
}

void PreferenceStore::write_to_file(std::span<const PrefEntry> entries) {
    // Inside a transaction a refused write leaves the rollback to the transaction.
    const bool alone = !in_transaction();
    auto refuse = [&](const std::string& what) {
        if (alone) rollback_and_fail(what);
        fail(what);
    };
    if (alone) exec(sync_for_next_commit());
    // Alone, this makes the batch land whole or not at all. In a transaction only the first write
    // gets here. IMMEDIATE takes the write lock at once, so a busy file shows before any entry is
    // written.
    if (!begun_in_file(db_)) exec("BEGIN IMMEDIATE");
    for (const auto& entry : entries) {
        sqlite3_bind_text(upsert_, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(stored_type(entry.value)));
        bind_value(upsert_, 3, entry.value);
        int step = sqlite3_step(upsert_);
        // Reset before the result is looked at, so the statement can be used again after a refusal
        // too.
        sqlite3_reset(upsert_);
        if (step != SQLITE_DONE) refuse("cannot write " + entry.key);
    }
    // Inside a transaction the commit, and the call to committed, are left to commit_transaction.
    if (!alone) return;
    const TimedCost timed(FrameCost::prefs_commit);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        rollback_and_fail("cannot commit");
    committed();
}

void PreferenceStore::delete_key(std::string_view key) {
    if (db_) {
        if (!in_transaction()) exec(sync_for_next_commit());
        // Outside a transaction no BEGIN is needed: the single DELETE commits by itself, after the
        // sync level set above.
        if (in_transaction() && !begun_in_file(db_)) exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int step = sqlite3_step(delete_);
        sqlite3_reset(delete_);
        if (step != SQLITE_DONE) fail("cannot delete " + std::string(key));
        if (!in_transaction()) committed();
    }
    keep_for_rollback(key);
    if (auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
    changed();
}

void PreferenceStore::delete_all() {
    if (db_) {
        if (!in_transaction()) exec(sync_for_next_commit());
        if (in_transaction() && !begun_in_file(db_)) exec("BEGIN IMMEDIATE");
        exec("DELETE FROM entries");
        if (!in_transaction()) committed();
    }
    // Does nothing outside a transaction; inside one the values must be kept before clear drops
    // them.
    for (const auto& [key, value] : entries_) keep_for_rollback(key);
    entries_.clear();
    changed();
}

void PreferenceStore::begin_transaction(CommitSync sync) {
    if (db_) {
        // The sync level cannot change inside a transaction: it is chosen as the transaction begins,
        // though the file sees the transaction only at its first write. A commit synced after it
        // returns needs only the log from SQLite.
        exec(sync == CommitSync::soon_after ? "PRAGMA synchronous=NORMAL" : sync_for_next_commit());
    }
    commit_sync_ = sync;
    sync_before_return_ = false;
    before_transaction_.clear();
    transaction_depth_ = 1;
}

void PreferenceStore::joined() {
    // One call made outside a KillSafeCommits scope is enough to make the whole transaction sync
    // before its commit returns. The flag stays set until the next begin_transaction, and only
    // soon_after commits look at it.
    if (kill_safe_scopes == 0) sync_before_return_ = true;
}

void PreferenceStore::commit_transaction() {
    // A refused commit leaves the file's transaction open, for the rollback.
    const bool wrote = begun_in_file(db_);
    const TimedCost timed(FrameCost::prefs_commit);
    // When this throws, the depth and the kept values are still in place, so rollback_transaction
    // can undo the changes in memory as well.
    if (wrote && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail("cannot commit");
    // Ended before committed runs, so the commit hook is called with the transaction closed.
    transaction_depth_ = 0;
    before_transaction_.clear();
    if (!wrote) return;
    // SQLite was told not to sync this commit, so the log is synced here: sync_now holds the
    // caller until it is done, ask leaves it to the syncer's thread.
    if (commit_sync_ == CommitSync::soon_after && log_syncer_) {
        if (sync_before_return_) {
            log_syncer_->sync_now();
        } else {
            log_syncer_->ask();
        }
    }
    committed();
}

void PreferenceStore::rollback_transaction() {
    // SQLite rolls back by itself after some errors, such as a full disk, and then there is
    // nothing left to undo in the file.
    if (begun_in_file(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (auto& [key, value] : before_transaction_) {
        // An empty value means that the key did not exist when it was first changed, so it is
        // erased.
        if (value) {
            entries_.insert_or_assign(key, std::move(*value));
        } else if (auto found = entries_.find(key); found != entries_.end()) {
            entries_.erase(found);
        }
    }
    before_transaction_.clear();
    transaction_depth_ = 0;
    changed();
}

void PreferenceStore::keep_for_rollback(std::string_view key) {
    // Only a key's first change in a transaction is kept: after 3, 5 and 7 in turn, a rollback has
    // to return to 3.
    if (!in_transaction() || before_transaction_.find(key) != before_transaction_.end()) return;
    const PrefValue* now = entry(key);
    before_transaction_.emplace(std::string(key), now ? std::optional<PrefValue>(*now) : std::nullopt);
}

void PreferenceStore::changed() { revision_ = next_revision(); }

void PreferenceStore::committed() {
    if (!db_) return;
    checkpoints_.after_commit();
    if (commit_hook_) commit_hook_();
}

// The count belongs to the thread, so a scope must end on the thread it began on.
KillSafeCommits::KillSafeCommits() { ++kill_safe_scopes; }

KillSafeCommits::~KillSafeCommits() { --kill_safe_scopes; }

namespace {
PreferenceStore* current = nullptr;
}

PreferenceStore& prefs() {
    // Built at the first call that finds no current store. It has no file, so what is set in it
    // ends with the process.
    static PreferenceStore process_store;
    return current ? *current : process_store;
}

// Only the pointer is kept: the store must outlive its time as the current one, and null brings
// back the process's own store.
void set_current_prefs(PreferenceStore* store) { current = store; }

}  // namespace engine
