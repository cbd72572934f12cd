#pragma once
// The engine log: debug lines of the game and the engine. Lines are kept in
// memory so that the driver and tests can read what was written since they
// last looked; in a window they are also copied to a file, which keeps standard
// error quiet for the player. A server's threads write to one log, so writing and
// taking are locked.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
  public:
    void write(std::string_view line);
    // The lines written since the previous call, oldest first.
    std::vector<std::string> take_new_lines();
    const std::vector<std::string>& all_lines() const { return lines_; }
    void set_echo(bool echo) { echo_ = echo; }
    // A log that no one reads back (a long-running server's) echoes and keeps nothing.
    void set_kept(bool kept) { kept_ = kept; }
    // Copies every later line to `file`, written afresh; a file that cannot be opened copies nothing.
    void copy_to(const std::filesystem::path& file) { copy_.open(file, std::ios::trunc); }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    size_t read_upto_ = 0;
    bool echo_ = false;
    bool kept_ = true;
    std::ofstream copy_;
};

// The log that engine::log writes to: the running engine's, or a process-wide
// one before any engine exists.
Log& current_log();
void set_current_log(Log* log);

// Shorthand for writing one line to the current log.
void log(std::string_view line);

}  // namespace engine
