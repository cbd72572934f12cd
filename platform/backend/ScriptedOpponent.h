#pragma once
// A player that goes through the match flow by itself on a signed-in
// client: join match-making, create a room, ask for a match with its card,
// join the in-game server and the room, then wait. Tests and the driver
// use it as the other side of a race: it records what the other side
// relays and says what the script tells it to.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Client.h"

namespace backend {

class ScriptedOpponent {
  public:
    ScriptedOpponent(Client& client, std::string match_card);

    // Goes through the flow from match-making on; again after a match ended or was lost (what was heard
    // stays).
    void start();
    // One frame: takes what the client received (answers and pushed events) and follows the flow.
    void step();
    void say(const std::string& text);
    // Reports this side as the winner (or the loser) of the match.
    void report(bool won);

    bool started() const { return started_; }
    int64_t opponent_session() const { return opponent_; }
    const std::vector<std::string>& heard() const { return heard_; }
    const std::optional<MatchResult>& result() const { return result_; }
    // Runs for every text the other side relays, after it is recorded.
    std::function<void(const std::string&)> on_heard;

  private:
    void note_session(int64_t session);

    Client& client_;
    std::string card_, room_token_;
    bool started_ = false;
    int64_t opponent_ = 0;
    std::vector<std::string> heard_;
    std::optional<MatchResult> result_;
};

}  // namespace backend
