#pragma once
// The background send queue: calls handed to it go out one after another, each once the one before it
// is answered, and their callbacks run only inside the queue's poll. Calls queued before start wait for
// it; a paused queue keeps its calls until resumed; stop sends what is left without callbacks.
//
// A call the service never answered (status "408": the line is down or the server silent) is not lost:
// it stays first in the queue and goes again when the line is back, or after a back-off that doubles
// from one second to half a minute of polls; the queue logs one line per such outage.
#include <deque>
#include <functional>
#include <string>

#include "platform/backend/Answer.h"

namespace backend {

class Client;

class SendQueue {
  public:
    using Call = std::function<Answer(Client&)>;
    using Done = std::function<void(const Result&)>;
    using ExceptionHandler = std::function<void(const std::string&)>;

    explicit SendQueue(Client& client);

    // Returns false (and keeps the first handler) when already started.
    bool start(bool log, ExceptionHandler on_exception = {});
    bool is_started() const { return started_; }
    void enqueue(Call call, Done done = {});
    // Sends the next waiting call once the one before it is answered; the game runs it once a frame.
    void poll();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void stop();
    // Calls not yet answered, the one on its way included.
    size_t waiting() const { return waiting_.size(); }

    // Polls at 50 a second: the first wait after an unanswered call, and the longest.
    static constexpr int first_back_off_polls = 50;
    static constexpr int longest_back_off_polls = 1500;

  private:
    struct Entry {
        Call call;
        Done done;
    };
    Answer send(const Entry& entry);
    void answered(const Result& result);

    Client& client_;
    std::deque<Entry> waiting_;
    bool started_ = false, paused_ = false, log_ = false, in_flight_ = false, outage_ = false;
    int back_off_polls_ = 0, polls_to_wait_ = 0, starts_ = 0;
    ExceptionHandler on_exception_;
};

}  // namespace backend
