#pragma once
// A line for tests of a slow or silent network, around the game's own: every answer arrives `delay`
// drains (frames) late; while `silent` the service takes calls and never answers, so each call is given
// up `timeout` drains after it was made, as a real line gives a silent server up, and the line is pushed
// as lost (once) and as back at the first drain after `silent` is cleared. Calls made while silent are
// lost with the server that never answered them.
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/backend/Transport.h"

class LaggyLine : public backend::Transport {
  public:
    struct Knobs {
        int delay = 0;
        bool silent = false;
        int timeout = 250;  // five seconds of frames
    };

    LaggyLine(std::unique_ptr<backend::Transport> line, std::shared_ptr<Knobs> knobs)
        : line_(std::move(line)), knobs_(std::move(knobs)) {}

    void submit(backend::Request request, std::function<void(backend::Reply)> done) override {
        if (knobs_->silent) {
            held_.push_back(
                {drains_ + knobs_->timeout, std::move(done), backend::Reply{false, "", "timed out"}});
            return;
        }
        line_->submit(std::move(request), [this, done = std::move(done)](backend::Reply reply) mutable {
            held_.push_back({drains_ + knobs_->delay, std::move(done), std::move(reply)});
        });
    }

    void drain() override {
        ++drains_;
        if (lost_ && !knobs_->silent) {
            lost_ = false;
            push({"line", {{"state", "back"}}});
        }
        line_->drain();
        std::deque<Held> due;
        for (auto it = held_.begin(); it != held_.end();) {
            if (it->due > drains_) {
                ++it;
                continue;
            }
            due.push_back(std::move(*it));
            it = held_.erase(it);
        }
        for (auto& call : due) {
            if (!call.reply.answered && !lost_) {
                lost_ = true;
                push({"line", {{"state", "lost"}}});
            }
            call.done(std::move(call.reply));
        }
    }

    void on_pushed(std::function<void(const backend::Pushed&)> handler) override {
        pushed_ = handler;
        line_->on_pushed(std::move(handler));
    }

    // The Backend's line wrap that puts this line around the game's.
    static std::function<std::unique_ptr<backend::Transport>(std::unique_ptr<backend::Transport>)> wrap(
        std::shared_ptr<Knobs> knobs) {
        return [knobs](std::unique_ptr<backend::Transport> line) {
            return std::make_unique<LaggyLine>(std::move(line), knobs);
        };
    }

  private:
    struct Held {
        int due;
        std::function<void(backend::Reply)> done;
        backend::Reply reply;
    };
    void push(const backend::Pushed& event) {
        if (pushed_) pushed_(event);
    }

    std::unique_ptr<backend::Transport> line_;
    std::shared_ptr<Knobs> knobs_;
    std::function<void(const backend::Pushed&)> pushed_;
    std::deque<Held> held_;
    int drains_ = 0;
    bool lost_ = false;
};
