/*
 * Sends each line to memory, standard error and a file copy, whichever are on, under one lock.
 * log() writes to the log set as current, or to a process-wide one when none is set.
 */
#include "engine/core/Log.h"

namespace engine {

void Log::write(std::string_view line) {
    std::lock_guard held(mutex_);
    if (kept_) lines_.emplace_back(line);
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (copy_.is_open()) copy_ << line << '\n' << std::flush;
}

std::vector<std::string> Log::take_new_lines() {
    std::lock_guard held(mutex_);
    std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(read_upto_), lines_.end());
    // Taken lines stay in lines_; only the mark moves.
    read_upto_ = lines_.size();
    return fresh;
}

namespace {
Log* current = nullptr;
}

Log& current_log() {
    static Log process_log;
    return current ? *current : process_log;
}

void set_current_log(Log* log) { current = log; }

void log(std::string_view line) { current_log().write(line); }

}  // namespace engine
