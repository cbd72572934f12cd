#pragma once
// The seam between the client and the service: one request, one reply, both plain JSON (relay bytes
// travel as JSON binary values), and the events the service sends unasked. Nothing here waits for a
// peer: a request is queued and its reply, like every pushed event, is handed over inside drain(), which
// the game runs once a frame on its own thread.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

struct Request {
    std::string call;
    nlohmann::json args = nlohmann::json::object();
    // The session token of the signed-in account, "" before login.
    std::string token;
};

struct Reply {
    // False when the service gave no answer at all: the line was lost or the call timed out.
    bool answered = true;
    std::string status_code = "200";
    std::string message;
    nlohmann::json body = nlohmann::json::object();
    // Answers of the polled kinds arrive this many drains later.
    int delay_polls = 0;

    bool is_success() const { return answered && !status_code.empty() && status_code[0] == '2'; }
};

// Something the service sends without being asked: a relay message ("relay"), a match-making or
// in-game server event ("match"), a friend notice ("notification"), and, made by the transport itself,
// the line lost and back ({"kind":"line","body":{"state":"lost"|"back"}}, one each per outage).
struct Pushed {
    std::string kind;
    nlohmann::json body = nlohmann::json::object();
};

class Transport {
  public:
    virtual ~Transport() = default;
    // Queues the request and returns at once. `done` runs later, inside drain(), with the reply or with
    // an unanswered one (answered=false) when the line is lost or the call timed out.
    virtual void submit(Request request, std::function<void(Reply)> done) = 0;
    // Runs, in arrival order, every `done` and every pushed handler whose answer or event arrived since
    // the last drain.
    virtual void drain() = 0;
    // Where pushed events go (inside drain()). One handler; the client owns it.
    virtual void on_pushed(std::function<void(const Pushed&)> handler) = 0;
};

}  // namespace backend
