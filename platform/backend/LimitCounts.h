#pragma once
// The counts the service's limits are kept by (failed logins, an account's writes a minute): under each
// name a count and an amount, counted in a period that ends at a given time, after which they start
// again from nothing. A service alone keeps them in its memory; the servers of a group keep them in the
// store (`limit_counts`: a row a name, each change one atomic upsert), so that a limit holds for the
// whole group rather than once on each of its servers.
//
// Threads: any; a call is one statement of the calling thread's store connection, or one lock held.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/backend/ServiceDatabase.h"

namespace backend {

class LimitCounts {
  public:
    struct Counted {
        int64_t count = 0, amount = 0;
        // The period of the last addition.
        int64_t period = 0;
    };
    // The most each may reach; 0: no most.
    struct Most {
        int64_t count = 0, amount = 0;
    };

    virtual ~LimitCounts() = default;
    // Adds to the name's counts, which start from nothing when `period` is past the end of the period
    // they were counted in, and then run until `ends`. False, having added nothing, when a count would
    // pass its most.
    virtual bool add(const std::string& name, int64_t period, int64_t ends, int64_t count, int64_t amount,
                     const Most& most) = 0;
    // The name's counts at `now`; nothing once their period has ended.
    virtual Counted read(const std::string& name, int64_t now) = 0;
    virtual void forget(const std::string& name) = 0;
};

// A service's own counts, at most max_names of them: past it the ended ones are let go, and then the
// one that ends first.
class MemoryLimitCounts : public LimitCounts {
  public:
    static constexpr size_t max_names = 1 << 17;

    bool add(const std::string& name, int64_t period, int64_t ends, int64_t count, int64_t amount,
             const Most& most) override;
    Counted read(const std::string& name, int64_t now) override;
    void forget(const std::string& name) override;

  private:
    struct Entry {
        Counted counted;
        int64_t ends = 0;
    };
    std::mutex lock_;
    std::map<std::string, Entry> entries_;
};

// A group's counts, in the store's limit_counts rows of one family (each limit's own, as each may run
// on a clock of its own); ended rows are deleted at most once a minute of that clock.
class StoredLimitCounts : public LimitCounts {
  public:
    StoredLimitCounts(ServiceDatabase& database, std::string family)
        : database_(database), family_(std::move(family)) {}

    bool add(const std::string& name, int64_t period, int64_t ends, int64_t count, int64_t amount,
             const Most& most) override;
    Counted read(const std::string& name, int64_t now) override;
    void forget(const std::string& name) override;

  private:
    void forget_ended(int64_t now);

    ServiceDatabase& database_;
    const std::string family_;
    std::atomic<int64_t> last_sweep_ = 0;
};

// The store's counts for a group (a PostgreSQL store), the service's own for a service alone.
std::unique_ptr<LimitCounts> limit_counts_for(const StoreChoice& store, ServiceDatabase& database,
                                              const std::string& family);

}  // namespace backend
