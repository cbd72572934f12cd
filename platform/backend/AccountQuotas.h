#pragma once
// What one account may write a minute: rows written (inserted or updated, a leaderboard score's row
// included), the bytes of their values, and game logs. A write past a quota is refused with "429" and
// writes nothing; the counts start again at the next minute of the service clock.
//
// Threads: any; one lock guards the counts, which hold only the accounts that wrote this minute.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace backend {

// 0 turns a quota off.
struct Quotas {
    int64_t row_writes = 60;
    int64_t row_bytes = 4 * 1024 * 1024;
    int64_t game_logs = 60;
};

class AccountQuotas {
  public:
    explicit AccountQuotas(const Quotas& quotas) : quotas_(quotas) {}

    // Counts one row write of `bytes` at `now` (seconds), or throws "429" and counts nothing.
    void row_written(const std::string& account, int64_t bytes, int64_t now);
    void game_logged(const std::string& account, int64_t now);

  private:
    struct Minute {
        int64_t minute = 0, rows = 0, bytes = 0, logs = 0;
    };
    Minute& minute_of(const std::string& account, int64_t now);

    const Quotas quotas_;
    std::mutex lock_;
    std::map<std::string, Minute> counts_;
    size_t prune_at_ = 1024;
};

}  // namespace backend
