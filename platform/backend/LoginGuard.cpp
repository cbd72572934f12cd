/*
 * Keeps failed logins under two kinds of key, one for the id and one for the address, and derives
 * a key's wait from its count and the time of its last failure. check only reads the counts and
 * throws, so the caller must report each outcome through failed or succeeded for the limits to
 * work.
 */
#include "platform/backend/LoginGuard.h"

#include <algorithm>

#include "platform/backend/CallError.h"

namespace backend {

namespace {
std::string id_key(const std::string& id) { return "id " + id; }
std::string address_key(const std::string& address) { return "address " + address; }
}  // namespace

int64_t LoginGuard::wait_left(const std::string& key, const Limits& limits, int64_t now) const {
    const LimitCounts::Counted failures = counts_->read(key, now);
    if (failures.count < limits.failures_before_wait) return 0;
    // Capped at 30 so that the shift stays in range for a key with very many failures.
    const int doublings =
        static_cast<int>(std::min<int64_t>(failures.count - limits.failures_before_wait, 30));
    // For an id the 5th failure gives 1 s, the 8th 1 << 3 = 8 s, and the 14th 512 s, cut to 300.
    const int64_t wait = std::min(limits.first_wait_seconds << doublings, limits.longest_wait_seconds);
    // A clock set back counts as no time passed, never as a longer wait.
    const int64_t since = std::max<int64_t>(0, now - failures.period);
    return std::max<int64_t>(0, wait - since);
}

void LoginGuard::check(const std::string& id, const std::string& address) {
    const int64_t now = clock_.now_utc_seconds();
    int64_t wait = id.empty() ? 0 : wait_left(id_key(id), id_limits, now);
    if (!address.empty()) wait = std::max(wait, wait_left(address_key(address), address_limits, now));
    if (wait > 0)
        throw CallError("429", "too many failed logins: try again in " + std::to_string(wait) + " s");
}

void LoginGuard::count(const std::string& key, const Limits& limits, int64_t now) {
    // Each failure is the last one: its count is forgotten when the key stays quiet for long.
    counts_->add(key, now, now + limits.forget_after_seconds + 1, 1, 0, {});
}

void LoginGuard::failed(const std::string& id, const std::string& address) {
    const int64_t now = clock_.now_utc_seconds();
    if (!id.empty()) count(id_key(id), id_limits, now);
    if (!address.empty()) count(address_key(address), address_limits, now);
}

void LoginGuard::succeeded(const std::string& id) { counts_->forget(id_key(id)); }

}  // namespace backend
