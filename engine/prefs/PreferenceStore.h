#pragma once
// The engine's preference store: typed entries (whole number, float, text) under text keys, kept in one
// SQLite file in the data folder.
//
// Reads are served from memory, since the game reads some values every frame. Every write reaches the
// file and is durable before the call returns (write-ahead log, full sync), so a game that is killed
// loses nothing it had written. A read with the wrong type, like a read of a missing key, gives the
// type's default: 0, 0.0f or "".
//
// Anything in the file that is not an entry this store could have written (an unknown type, a value of
// the wrong kind, a whole number out of range) is left out when the file is loaded: it reads as missing
// and the next write of that key replaces it.
//
// Writes that belong together go in one transaction (transaction()): they reach the file in one commit,
// so a game killed at any moment finds all of them or none.
//
// The game opens its store through the recovering constructor: a damaged file never stops the game
// from starting, and a write-ahead log lost at any point of a run is found at the next start
// (DatabaseRecovery.h).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/files/DatabaseRecovery.h"
#include "engine/prefs/LogSyncer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

// The store file can't be opened, isn't a store, or refused a write.
class PreferenceStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class PreferenceStore {
  public:
    // The store's file name inside the data folder.
    static constexpr const char* file_name = "prefs.sqlite";

    // A store kept in memory only: nothing outlives the process.
    PreferenceStore();
    // Opens the store file, creating it when missing, and loads every entry. A file that is not a
    // sound store throws PreferenceStoreError.
    explicit PreferenceStore(const std::filesystem::path& file);
    // Opens the store file as the game does: a damaged file is moved aside (named with today,
    // "yyyy-MM-dd") and replaced by its last-good copy, or by an empty store when there is none; a clean
    // open refreshes the last-good copy. Throws DatabaseRecoveryError, naming the file, only when the
    // file can be neither opened nor replaced.
    PreferenceStore(const std::filesystem::path& file, std::string_view today);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int32_t get_int(std::string_view key) const;
    float get_float(std::string_view key) const;
    std::string get_string(std::string_view key) const;
    bool has_key(std::string_view key) const;
    // The entry with its type, as stored; nullptr when there is none.
    const PrefValue* entry(std::string_view key) const;
    size_t size() const { return entries_.size(); }
    // Every entry, in key order.
    std::vector<PrefEntry> all_entries() const;
    // Changes with every change of the entries in memory (a write, a delete, a rollback); no two
    // stores, even one made where another was, ever show the same revision. A reader that keeps what
    // it derived from the entries knows by it when to derive again.
    uint64_t revision() const { return revision_; }
    // What the recovering open did to a damaged file; nothing when the file was sound.
    const std::optional<DatabaseRecovery>& recovery() const { return recovery_; }

    // Writes replace an entry of any type. A write the file refuses throws PreferenceStoreError and
    // leaves both the file and the memory as they were.
    void set_int(std::string_view key, int32_t value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);
    // Writes every entry in one transaction: after a crash either all of them are there or none.
    void set_entries(std::span<const PrefEntry> entries);
    void delete_key(std::string_view key);
    void delete_all();

    // When a transaction's commit reaches the disk.
    enum class CommitSync {
        // Before the transaction returns (unless a KillSafeCommits scope lets it stop at the log).
        before_return,
        // In the log when it returns, so a killed game keeps it, and on the disk a moment later, synced
        // on a thread of the store's own: for work that must not hold a frame for the disk (a scene's
        // change, a frame's starts). A transaction begun inside it outside a KillSafeCommits scope (a
        // purchase, a reward, a result: the game's own changes of several values) makes the commit sync
        // before it returns again.
        soon_after,
    };

    // Runs work as one transaction: every write and delete inside it reaches the file in one commit
    // when it returns, and none of them, in the file or in memory, when it throws. Reads inside it see
    // its own writes. A transaction begun inside another joins the outer one. One that writes nothing
    // makes no commit.
    template <class Work>
    auto transaction(Work&& work, CommitSync sync = CommitSync::before_return) {
        if (transaction_depth_ > 0) {
            joined();
            return work();
        }
        begin_transaction(sync);
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                commit_transaction();
            } else {
                auto result = work();
                commit_transaction();
                return result;
            }
        } catch (...) {
            rollback_transaction();
            throw;
        }
    }
    bool in_transaction() const { return transaction_depth_ > 0; }

    // Called after every commit that reached the file; the crash tests stop the process there.
    void set_commit_hook(std::function<void()> hook) { commit_hook_ = std::move(hook); }

  private:
    void open(const std::filesystem::path& file);
    void load();
    void exec(const char* sql);
    sqlite3_stmt* prepare(const char* sql);
    std::string describe(std::string_view what) const;
    [[noreturn]] void fail(std::string_view what);
    [[noreturn]] void rollback_and_fail(std::string_view what);
    void write_to_file(std::span<const PrefEntry> entries);
    void begin_transaction(CommitSync sync);
    void joined();
    void commit_transaction();
    void rollback_transaction();
    void committed();
    void close();
    void changed();
    void keep_for_rollback(std::string_view key);

    std::map<std::string, PrefValue, std::less<>> entries_;
    // Each key the running transaction changed, as it was when the transaction began (nothing: missing).
    std::map<std::string, std::optional<PrefValue>, std::less<>> before_transaction_;
    int transaction_depth_ = 0;
    CommitSync commit_sync_ = CommitSync::before_return;  // the running transaction's
    bool sync_before_return_ = false;                     // asked by a transaction joined inside it
    uint64_t revision_;
    std::function<void()> commit_hook_;
    std::optional<DatabaseRecovery> recovery_;
    CheckpointKeeper checkpoints_;
    std::optional<LogSyncer> log_syncer_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

// The store that the game's profile reads and writes: the running engine's, or a process-wide store
// kept in memory before any engine exists.
PreferenceStore& prefs();
void set_current_prefs(PreferenceStore* store);

}  // namespace engine
