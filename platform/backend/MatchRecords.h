#pragma once
// Where match-making keeps its players (one a connection) and rooms. A service alone keeps them in
// memory (MemoryMatchRecords); the servers of a group keep them in their store (StoredMatchRecords), so
// that two players waiting on different servers are paired, a room goes on when one of its servers dies,
// and any server may run any call of a room.
//
// Every call works on a View inside change(): under one lock in memory, or as one serializable
// transaction of the store, run again from the start on a conflict (so `work` keeps its state inside
// itself). The events a change makes are handed to `deliver` once it holds: in memory still under the
// lock, so that events reach a connection in the order their calls ran; in the store once committed, in
// commit order. A CallError thrown by `work` refuses the call but keeps what it changed (a result
// decided before the refusal stands).
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/CallTable.h"

namespace backend {

struct MatchPlayer {
    bool on_match_server = false;
    bool room_created = false;
    std::optional<std::string> waiting_card;
    int64_t waiting_since = 0;
    std::string account;
    std::string room;  // token of the matched room
    int64_t session_id = 0;
    bool in_room = false;
    bool operator==(const MatchPlayer&) const = default;
};

struct MatchOutcome {
    std::vector<int64_t> winners, losers, draws;
    bool operator==(const MatchOutcome&) const = default;
};

struct MatchRoom {
    std::vector<ConnectionId> matched, joined;
    bool started = false;
    bool finished = false;
    // By session id: the first finish time each relayed, and what each reported.
    std::map<int64_t, double> finish_times;
    std::map<int64_t, MatchOutcome> reports;
    bool operator==(const MatchRoom&) const = default;
};

// An event for a connection, and its push kind ("relay" or "match").
struct MatchEvent {
    ConnectionId to;
    nlohmann::json event;
};

class MatchRecords {
  public:
    class View {
      public:
        virtual ~View() = default;
        virtual MatchPlayer* find_player(ConnectionId connection) = 0;
        // The connection's player, a new one when it has none.
        virtual MatchPlayer& player(ConnectionId connection) = 0;
        virtual void erase_player(ConnectionId connection) = 0;
        virtual MatchRoom* find_room(const std::string& token) = 0;
        virtual MatchRoom& new_room(const std::string& token) = 0;
        virtual void erase_room(const std::string& token) = 0;
        // Another connection waiting with this card for a match, of another account; the longest known
        // first.
        virtual std::optional<ConnectionId> waiting_with(const std::string& card, ConnectionId asking,
                                                         const std::string& account) = 0;
        virtual int64_t next_session() = 0;
        void push(ConnectionId to, nlohmann::json event) { outbox.push_back({to, std::move(event)}); }
        std::vector<MatchEvent> outbox;
    };
    using Work = std::function<void(View&)>;
    using Deliver = std::function<void(const std::vector<MatchEvent>&)>;

    virtual ~MatchRecords() = default;
    virtual void change(const Work& work, const Deliver& deliver) = 0;
    // The players of the server of this number (the group's upkeep takes a gone server's out; in memory
    // there is no other server).
    virtual std::vector<ConnectionId> players_of(int64_t) { return {}; }
};

class MemoryMatchRecords : public MatchRecords {
  public:
    void change(const Work& work, const Deliver& deliver) override;

  private:
    class Maps;
    std::mutex mutex_;
    std::map<ConnectionId, MatchPlayer> players_;
    std::map<std::string, MatchRoom> rooms_;
    int64_t next_session_ = 1;
};

}  // namespace backend
