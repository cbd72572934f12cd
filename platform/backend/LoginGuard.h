#pragma once
// Limits password guessing: failed logins are counted per custom id and per peer address, and past a
// few failures a key must wait before its next attempt, twice as long after each further failure (up to
// a cap). An attempt that comes too early is refused at once with "429", before any password is
// hashed, so guessing costs the server nothing past the first failures. A key's count is forgotten a
// while after its last failure; a login that proves its password clears its id's count (not its
// address's, which other ids share).
//
// The counts are kept in a LimitCounts (LimitCounts.h): the service's own, or the store's for a group of
// servers, so that guesses spread over the servers wait as soon as on one.
//
// Threads: any; the counts stay bounded however many keys are tried.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/Clock.h"
#include "platform/backend/LimitCounts.h"

namespace backend {

class LoginGuard {
  public:
    struct Limits {
        int failures_before_wait;
        int64_t first_wait_seconds, longest_wait_seconds, forget_after_seconds;
    };
    // An address stands for many players behind one router, so it may fail more often than one id.
    static constexpr Limits id_limits{5, 1, 300, 900};
    static constexpr Limits address_limits{50, 1, 300, 900};

    explicit LoginGuard(const Clock& clock,
                        std::unique_ptr<LimitCounts> counts = std::make_unique<MemoryLimitCounts>())
        : clock_(clock), counts_(std::move(counts)) {}

    // "429" when the id or the address (empty: none known) must still wait.
    void check(const std::string& id, const std::string& address);
    // Counts a failure against the id and the address (either may be empty: not counted).
    void failed(const std::string& id, const std::string& address);
    void succeeded(const std::string& id);

  private:
    int64_t wait_left(const std::string& key, const Limits& limits, int64_t now) const;
    void count(const std::string& key, const Limits& limits, int64_t now);

    const Clock& clock_;
    const std::unique_ptr<LimitCounts> counts_;
};

}  // namespace backend
