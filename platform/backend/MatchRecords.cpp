/*
 * Keeps match-making state in maps guarded by one mutex. change wraps them in a Maps view, runs
 * the work on it and delivers the events gathered in its outbox, all before the lock is released.
 */
#include "platform/backend/MatchRecords.h"

#include "platform/backend/CallError.h"

namespace backend {

class MemoryMatchRecords::Maps : public MatchRecords::View {
  public:
    explicit Maps(MemoryMatchRecords& records) : records_(records) {}

    // The pointer leads into the map itself: edits through it are kept, and it holds until that
    // player is erased.
    MatchPlayer* find_player(ConnectionId connection) override {
        auto found = records_.players_.find(connection);
        return found == records_.players_.end() ? nullptr : &found->second;
    }
    MatchPlayer& player(ConnectionId connection) override { return records_.players_[connection]; }
    void erase_player(ConnectionId connection) override { records_.players_.erase(connection); }
    MatchRoom* find_room(const std::string& token) override {
        auto found = records_.rooms_.find(token);
        return found == records_.rooms_.end() ? nullptr : &found->second;
    }
    MatchRoom& new_room(const std::string& token) override { return records_.rooms_[token]; }
    void erase_room(const std::string& token) override { records_.rooms_.erase(token); }
    std::optional<ConnectionId> waiting_with(const std::string& card, ConnectionId asking,
                                             const std::string& account) override {
        // An unset waiting_card never equals a card, so players who are not waiting are passed
        // over.
        for (const auto& [connection, other] : records_.players_)
            if (connection != asking && other.waiting_card == card && other.account != account)
                return connection;
        return std::nullopt;
    }
    int64_t next_session() override { return records_.next_session_++; }

  private:
    MemoryMatchRecords& records_;
};

void MemoryMatchRecords::change(const Work& work, const Deliver& deliver) {
    // The mutex is not recursive, so neither work nor deliver may call change on the same records.
    std::lock_guard held(mutex_);
    Maps view(*this);
    try {
        work(view);
    } catch (const CallError&) {
        deliver(view.outbox);
        throw;
    }
    deliver(view.outbox);
}

}  // namespace backend
