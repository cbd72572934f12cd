#pragma once
// Keeps a SQLite file of the game usable whatever happened to it between runs.
//
// Beside each file sits its last-good copy, "<file>.last-good", taken with SQLite's backup API after every
// clean open. Before the file is opened it is checked: it must open, pass PRAGMA integrity_check, and not be
// older than its last-good copy. A copy is marked with a generation (the file's user_version), raised at
// every clean open before the copy is taken; a file whose generation is below its copy's has lost writes
// it had once held - its write-ahead log ("-wal") was destroyed or the file was replaced by an older one.
//
// The generation of a running file lives in its log: the store takes over the log's checkpoints
// (CheckpointKeeper), and each checkpoint during a run is followed at once by a raised generation and a
// fresh copy, so the main file never holds its copy's generation while the file is in use, and a log
// destroyed at any point of a run is found at the next start.
//
// A file that fails is moved aside with its write-ahead log, kept as "<file>.damaged-yyyy-MM-dd" (a number
// added when that name is taken), and the last-good copy takes its place; with no sound copy the file
// starts empty. A missing file whose last-good copy is sound is put back from the copy the same way.
// Either way the caller learns what happened, so the player can be told.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

struct DatabaseRecovery {
    enum class Outcome { restored, started_fresh };

    std::filesystem::path file;
    Outcome outcome = Outcome::restored;
    // Where the damaged file now lies.
    std::filesystem::path damaged_copy;
    // What was wrong with it.
    std::string problem;

    // One line for the log: what was wrong, where the damaged file went and what took its place.
    std::string describe() const;
};

// A file that can be neither opened, nor moved aside, nor replaced: the message names the file.
class DatabaseRecoveryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::filesystem::path last_good_copy_of(const std::filesystem::path& file);

// Checks the file before it is opened and repairs it as described above; today ("yyyy-MM-dd", or empty
// for no date) names the damaged file. Nothing is done, and nothing returned, for a sound file, or a missing
// one that has no copy either (a first run).
std::optional<DatabaseRecovery> recover_database(const std::filesystem::path& file, std::string_view today);

// Sets aside a file that passed the check but that its owner can't use (a sound database of another
// shape) as it does a damaged one, and puts the last-good copy in its place, or nothing.
DatabaseRecovery set_aside_database(const std::filesystem::path& file, std::string_view today,
                                    const std::string& problem);

// After a clean open on db: raises the file's generation and replaces its last-good copy. Throws
// DatabaseRecoveryError when the copy can't be written.
void keep_last_good_copy(sqlite3* db, const std::filesystem::path& file);

// Runs the checkpoints of a file's write-ahead log in place of SQLite's automatic one, which would carry
// the running generation into the main file and leave a later loss of the log unseen. Once a commit
// leaves log_pages_per_checkpoint pages or more in the log, after_commit moves the log into the file,
// then raises the generation and takes the last-good copy again (keep_last_good_copy): the copy then
// holds everything up to the checkpoint, and the file one generation less.
class CheckpointKeeper {
  public:
    static constexpr int log_pages_per_checkpoint = 1000;

    CheckpointKeeper() = default;
    CheckpointKeeper(const CheckpointKeeper&) = delete;
    CheckpointKeeper& operator=(const CheckpointKeeper&) = delete;

    // From now on db's log is checkpointed only here (and by SQLite when the last connection closes
    // cleanly). db must stay open while the keeper is in use.
    void take_over(sqlite3* db, const std::filesystem::path& file);
    // Call after every commit of db that reached the file. A copy that can't be written is logged: the
    // commit itself stands.
    void after_commit();

  private:
    static int note_log_pages(void* keeper, sqlite3* db, const char* database, int pages);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    int log_pages_ = 0;
};

}  // namespace engine
