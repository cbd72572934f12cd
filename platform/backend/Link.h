#pragma once
// A client's line to the service: queues each call with the session token on the transport and fills
// its answer when drain() hands the reply over, so nothing waits for the service. A reply the service
// holds back for some polls (a delay of the fault table) is handed over that many drains later. A call
// that gets no answer fails with status "408".
//
// The line keeps track of whether it is up: the transport's "line" events say when it was lost and when
// it is back (one log line each per outage), and the other pushed events go to on_pushed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Answer.h"
#include "platform/backend/Event.h"
#include "platform/backend/Transport.h"

namespace backend {

class Link {
  public:
    explicit Link(std::unique_ptr<Transport> transport);

    // `first` runs on the result before anyone waiting for the answer sees it.
    Answer call(const std::string& call, nlohmann::json args = nlohmann::json::object(),
                std::function<void(Result&)> first = {});
    // A call in another session of this install, named by its token.
    Answer call_as(const std::string& token, const std::string& call, nlohmann::json args);
    // Hands over the answers and events that arrived since the last drain; the client's poll runs it.
    void drain();
    static Result to_result(const Reply& reply);

    const std::string& token() const { return token_; }
    void set_token(std::string token) { token_ = std::move(token); }

    bool line_up() const { return line_up_; }
    // The line is lost, and back after an outage.
    Event<> line_lost, line_back;
    // Every pushed event but the line's own.
    Event<const Pushed&> pushed;

  private:
    struct Held {
        int due_drain;
        std::function<void()> hand_over;
    };
    Answer submit(Request request, std::function<void(Result&)> first);
    void line_event(const Pushed& event);

    std::unique_ptr<Transport> transport_;
    std::string token_;
    std::vector<Held> held_;
    int drains_ = 0;
    bool line_up_ = true;
};

}  // namespace backend
