#include "engine/prefs/LogSyncer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// False when the file could not be opened or synced; a log that is not there (the store closed and
// folded it into its file) has nothing left to sync.
bool sync_file(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    const bool synced = ::fdatasync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

LogSyncer::LogSyncer(std::filesystem::path log) : log_(std::move(log)) {}

LogSyncer::~LogSyncer() {
    {
        std::lock_guard held(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LogSyncer::ask() {
    bool failed;
    {
        std::lock_guard held(mutex_);
        ++asked_;
        failed = std::exchange(failed_, false);
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
    if (failed) log("cannot sync " + log_.string());
}

void LogSyncer::sync_now() {
    if (!sync()) log("cannot sync " + log_.string());
}

bool LogSyncer::sync() {
    bool first;
    {
        std::lock_guard held(mutex_);
        first = !std::exchange(folder_synced_, true);
    }
    const bool folder = !first || sync_file(log_.parent_path(), O_RDONLY | O_DIRECTORY);
    return sync_file(log_, O_RDONLY) && folder;
}

void LogSyncer::work() {
    std::unique_lock held(mutex_);
    for (;;) {
        wake_.wait(held, [&] { return stopping_ || done_ < asked_; });
        if (done_ >= asked_) return;  // stopping, with nothing left to sync
        const uint64_t serving = asked_;
        held.unlock();
        const bool synced = sync();
        held.lock();
        done_ = serving;
        if (!synced) failed_ = true;
    }
}

}  // namespace engine
