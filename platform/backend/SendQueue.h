#pragma once
// The background send queue: calls handed to it go out one after another
// outside the frame's own work, and their callbacks run only inside the
// queue's poll. Calls queued before start wait for it; a paused queue keeps
// its calls until resumed; stop sends what is left without callbacks.
#include <deque>
#include <functional>
#include <string>

#include "platform/backend/Result.h"

namespace backend {

class Client;

class SendQueue {
  public:
    using Call = std::function<Result(Client&)>;
    using Done = std::function<void(const Result&)>;
    using ExceptionHandler = std::function<void(const std::string&)>;

    explicit SendQueue(Client& client) : client_(client) {}

    // Returns false (and keeps the first handler) when already started.
    bool start(bool log, ExceptionHandler on_exception = {});
    bool is_started() const { return started_; }
    void enqueue(Call call, Done done = {});
    // Sends every waiting call and runs its callback.
    void poll();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void stop();
    size_t waiting() const { return waiting_.size(); }

  private:
    struct Entry {
        Call call;
        Done done;
    };
    Result send(const Entry& entry);

    Client& client_;
    std::deque<Entry> waiting_;
    bool started_ = false, paused_ = false, log_ = false;
    ExceptionHandler on_exception_;
};

}  // namespace backend
