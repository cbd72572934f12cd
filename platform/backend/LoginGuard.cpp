#include "platform/backend/LoginGuard.h"

#include <algorithm>

#include "platform/backend/CallError.h"

namespace backend {

int64_t LoginGuard::wait_left(const std::map<std::string, Count>& counts, const std::string& key,
                              const Limits& limits, int64_t now) const {
    auto found = counts.find(key);
    if (found == counts.end() || found->second.failures < limits.failures_before_wait) return 0;
    const int doublings = std::min(found->second.failures - limits.failures_before_wait, 30);
    const int64_t wait = std::min(limits.first_wait_seconds << doublings, limits.longest_wait_seconds);
    // A clock set back counts as no time passed, never as a longer wait.
    const int64_t since = std::max<int64_t>(0, now - found->second.last);
    return std::max<int64_t>(0, wait - since);
}

void LoginGuard::check(const std::string& id, const std::string& address) {
    const int64_t now = clock_.now_utc_seconds();
    std::lock_guard held(lock_);
    int64_t wait = wait_left(ids_, id, id_limits, now);
    if (!address.empty()) wait = std::max(wait, wait_left(addresses_, address, address_limits, now));
    if (wait > 0)
        throw CallError("429", "too many failed logins: try again in " + std::to_string(wait) + " s");
}

void LoginGuard::count(std::map<std::string, Count>& counts, const std::string& key, const Limits& limits,
                       int64_t now) {
    if (counts.size() >= max_keys && !counts.count(key)) {
        std::erase_if(
            counts, [&](const auto& entry) { return now - entry.second.last > limits.forget_after_seconds; });
        // Still full: the key failed longest ago makes room.
        if (counts.size() >= max_keys)
            counts.erase(std::min_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                return a.second.last < b.second.last;
            }));
    }
    Count& entry = counts[key];
    if (now - entry.last > limits.forget_after_seconds) entry.failures = 0;
    ++entry.failures;
    entry.last = now;
}

void LoginGuard::failed(const std::string& id, const std::string& address) {
    const int64_t now = clock_.now_utc_seconds();
    std::lock_guard held(lock_);
    if (!id.empty()) count(ids_, id, id_limits, now);
    if (!address.empty()) count(addresses_, address, address_limits, now);
}

void LoginGuard::succeeded(const std::string& id) {
    std::lock_guard held(lock_);
    ids_.erase(id);
}

}  // namespace backend
