#pragma once
// Takes a write-ahead log's commits to the disk on a thread of its own, so that a commit which must reach
// the disk soon, but need not hold its caller until it has, costs the caller no sync.
//
// A commit is in the log, and so kept by a killed process, when SQLite returns from it; syncing the log
// file then makes it, and every commit before it, outlive a power cut too. The thread opens the log by
// its path and syncs it, which syncs what the store's connection wrote there: the connection itself is
// never touched off its own thread.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class LogSyncer {
  public:
    explicit LogSyncer(std::filesystem::path log);
    // Finishes a sync still asked for.
    ~LogSyncer();
    LogSyncer(const LogSyncer&) = delete;
    LogSyncer& operator=(const LogSyncer&) = delete;

    // Asks for a sync of everything in the log now; returns at once. Asks made while a sync runs are
    // served by one more. A sync of the thread's that failed is logged at the next ask.
    void ask();
    // Syncs the log now, on the caller's thread.
    void sync_now();

  private:
    void work();
    // False when the log or its folder could not be synced.
    bool sync();

    const std::filesystem::path log_;
    std::mutex mutex_;
    std::condition_variable wake_;
    uint64_t asked_ = 0, done_ = 0;
    bool stopping_ = false;
    bool failed_ = false;         // a sync of the thread's, not yet logged
    bool folder_synced_ = false;  // the log's own entry in its folder, once
    std::thread thread_;          // started with the first ask
};

}  // namespace engine
