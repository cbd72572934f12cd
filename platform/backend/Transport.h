#pragma once
// The seam between the client and the service: one request, one reply, both
// plain JSON (relay bytes travel as JSON binary values). In-process today; a
// later server process can take the same requests over loopback.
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
    // False when the service gave no answer at all.
    bool answered = true;
    std::string status_code = "200";
    std::string message;
    nlohmann::json body = nlohmann::json::object();
    // Answers of the polled kinds arrive this many polls later.
    int delay_polls = 0;

    bool is_success() const { return answered && !status_code.empty() && status_code[0] == '2'; }
};

// Something the service sends without being asked: a relay message, a match-making event, a friend
// notice, and (made by the transport itself) the line lost / the line back.
struct Pushed {
    std::string kind;
    nlohmann::json body = nlohmann::json::object();
};

class Transport {
  public:
    virtual ~Transport() = default;
    virtual Reply send(const Request& request) = 0;
    // INTERIM until the queued seam lands.
    virtual void submit(Request, std::function<void(Reply)>) {}
    virtual void drain() {}
    virtual void on_pushed(std::function<void(const Pushed&)>) {}
};

}  // namespace backend
