#pragma once
// What one account may write a minute: rows written (inserted or updated, a leaderboard score's row
// included), the bytes of their values, and game logs. A write past a quota is refused with "429" and
// writes nothing; the counts start again at the next minute of the service clock. They are kept in a
// LimitCounts (LimitCounts.h): the service's own, or the store's for a group of servers, so that an
// account's writes count once however many servers its lines reach.
//
// Threads: any.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/LimitCounts.h"

namespace backend {

// 0 turns a quota off.
struct Quotas {
    int64_t row_writes = 60;
    int64_t row_bytes = 4 * 1024 * 1024;
    int64_t game_logs = 60;
};

class AccountQuotas {
  public:
    AccountQuotas(const Quotas& quotas, std::unique_ptr<LimitCounts> counts)
        : quotas_(quotas), counts_(std::move(counts)) {}

    // Counts one row write of `bytes` at `now` (seconds), or throws "429" and counts nothing.
    void row_written(const std::string& account, int64_t bytes, int64_t now);
    void game_logged(const std::string& account, int64_t now);

  private:
    const Quotas quotas_;
    const std::unique_ptr<LimitCounts> counts_;
};

}  // namespace backend
