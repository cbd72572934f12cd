#include "platform/backend/AccountQuotas.h"

#include <algorithm>

#include "platform/backend/CallError.h"

namespace backend {

namespace {
bool over(int64_t quota, int64_t count) { return quota > 0 && count > quota; }
}  // namespace

AccountQuotas::Minute& AccountQuotas::minute_of(const std::string& account, int64_t now) {
    const int64_t minute = now / 60;
    auto found = counts_.find(account);
    if (found == counts_.end()) {
        // Accounts that wrote in an earlier minute only are forgotten as the table grows.
        if (counts_.size() >= prune_at_) {
            std::erase_if(counts_, [&](const auto& entry) { return entry.second.minute != minute; });
            prune_at_ = std::max<size_t>(1024, counts_.size() * 2);
        }
        found = counts_.emplace(account, Minute{minute}).first;
    }
    if (found->second.minute != minute) found->second = Minute{minute};
    return found->second;
}

void AccountQuotas::row_written(const std::string& account, int64_t bytes, int64_t now) {
    std::lock_guard held(lock_);
    Minute& counts = minute_of(account, now);
    if (over(quotas_.row_writes, counts.rows + 1)) throw CallError("429", "too many row writes this minute");
    if (over(quotas_.row_bytes, counts.bytes + bytes))
        throw CallError("429", "too many bytes of rows written this minute");
    ++counts.rows;
    counts.bytes += bytes;
}

void AccountQuotas::game_logged(const std::string& account, int64_t now) {
    std::lock_guard held(lock_);
    Minute& counts = minute_of(account, now);
    if (over(quotas_.game_logs, counts.logs + 1)) throw CallError("429", "too many game logs this minute");
    ++counts.logs;
}

}  // namespace backend
