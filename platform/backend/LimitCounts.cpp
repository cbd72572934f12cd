/*
 * Counts uses under a name until a period ends and refuses an addition that would pass a limit,
 * either in a locked map or in rows of the store. Both kinds follow one rule: a period starting at
 * or after the stored end begins from zero, and a refused addition leaves the old counts standing.
 * limit_counts_for picks the kind, and callers then see only the common interface.
 */
#include "platform/backend/LimitCounts.h"

#include <algorithm>

namespace backend {

namespace {
// A value equal to the most still passes: with a most of 5, 5 is accepted and 6 refused.
bool past(int64_t most, int64_t value) { return most > 0 && value > most; }
}  // namespace

bool MemoryLimitCounts::add(const std::string& name, int64_t period, int64_t ends, int64_t count,
                            int64_t amount, const Most& most) {
    std::lock_guard held(lock_);
    auto found = entries_.find(name);
    Counted counted;
    // Works on a copy, so the refusal below leaves the entry untouched. An ended entry is not
    // carried over, even if it is still in the map.
    if (found != entries_.end() && period < found->second.ends) counted = found->second.counted;
    counted.count += count;
    counted.amount += amount;
    if (past(most.count, counted.count) || past(most.amount, counted.amount)) return false;
    counted.period = period;
    // Only a new name needs room; a known one is overwritten in place.
    if (found == entries_.end() && entries_.size() >= max_names) {
        std::erase_if(entries_, [&](const auto& entry) { return entry.second.ends <= period; });
        if (entries_.size() >= max_names)
            entries_.erase(
                std::min_element(entries_.begin(), entries_.end(),
                                 [](const auto& a, const auto& b) { return a.second.ends < b.second.ends; }));
    }
    // The new end replaces the old one, so an addition within a running period can also move its
    // end.
    entries_[name] = Entry{counted, ends};
    return true;
}

LimitCounts::Counted MemoryLimitCounts::read(const std::string& name, int64_t now) {
    std::lock_guard held(lock_);
    auto found = entries_.find(name);
    if (found == entries_.end() || now >= found->second.ends) return {};
    return found->second.counted;
}

void MemoryLimitCounts::forget(const std::string& name) {
    std::lock_guard held(lock_);
    entries_.erase(name);
}

bool StoredLimitCounts::add(const std::string& name, int64_t period, int64_t ends, int64_t count,
                            int64_t amount, const Most& most) {
    // A first count is a plain insert, which the most cannot stop: it is checked here.
    if (past(most.count, count) || past(most.amount, amount)) return false;
    // Sweeping comes before the upsert, so that changes() below speaks of the upsert and not of
    // the deleted rows.
    forget_ended(period);
    // One statement, so that servers adding at once each see the other's count: the counts start again
    // when their period has ended, and a sum past a most changes nothing.
    database_.db()
        .prepare(
            "INSERT INTO limit_counts AS c (family, name, counted, amount, period, ends) "
            "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (family, name) DO UPDATE SET "
            "counted = CASE WHEN excluded.period >= c.ends THEN 0 ELSE c.counted END + excluded.counted, "
            "amount = CASE WHEN excluded.period >= c.ends THEN 0 ELSE c.amount END + excluded.amount, "
            "period = excluded.period, ends = excluded.ends WHERE "
            "(CAST(? AS BIGINT) = 0 OR "
            "CASE WHEN excluded.period >= c.ends THEN 0 ELSE c.counted END + excluded.counted <= ?) AND "
            "(CAST(? AS BIGINT) = 0 OR "
            "CASE WHEN excluded.period >= c.ends THEN 0 ELSE c.amount END + excluded.amount <= ?)")
        .bind(family_)
        .bind(name)
        .bind(count)
        .bind(amount)
        .bind(period)
        .bind(ends)
        .bind(most.count)
        .bind(most.count)
        .bind(most.amount)
        .bind(most.amount)
        .run();
    // No row changes when the WHERE of the update fails: with 4 stored and a most of 5, adding 2
    // would make 6, so the row stays at 4 and the answer is false.
    return database_.db().changes() > 0;
}

LimitCounts::Counted StoredLimitCounts::read(const std::string& name, int64_t now) {
    auto select = database_.db().prepare(
        "SELECT counted, amount, period FROM limit_counts WHERE family = ? AND name = ? AND ends > ?");
    select.bind(family_).bind(name).bind(now);
    if (!select.step()) return {};
    return {select.integer(0), select.integer(1), select.integer(2)};
}

void StoredLimitCounts::forget(const std::string& name) {
    database_.db()
        .prepare("DELETE FROM limit_counts WHERE family = ? AND name = ?")
        .bind(family_)
        .bind(name)
        .run();
}

void StoredLimitCounts::forget_ended(int64_t now) {
    int64_t last = last_sweep_.load();
    // The exchange lets one thread through when several find the sweep due; the others go on
    // without it. After a sweep at 1000, a call at 1059 returns and one at 1060 deletes.
    if (now - last < 60 || !last_sweep_.compare_exchange_strong(last, now)) return;
    database_.db()
        .prepare("DELETE FROM limit_counts WHERE family = ? AND ends <= ?")
        .bind(family_)
        .bind(now)
        .run();
}

std::unique_ptr<LimitCounts> limit_counts_for(const StoreChoice& store, ServiceDatabase& database,
                                              const std::string& family) {
    // Counts in memory belong to the object returned, so two calls here share nothing; the stored
    // kind shares its rows by family.
    if (store.postgres.empty()) return std::make_unique<MemoryLimitCounts>();
    return std::make_unique<StoredLimitCounts>(database, family);
}

}  // namespace backend
