#pragma once
// A line for tests of a slow or silent network, around the game's own: every answer and every pushed
// event arrives `delay` drains (frames) late, in the order the line under it gave them; while `silent`
// the service takes calls and never answers, so each call is given up `timeout` drains after it was
// made, as a real line gives a silent server up, nothing it pushes gets through, and the line is pushed
// as lost (once: at the first call given up, or `timeout` drains into the silence, as a real line's
// keep-alive ping finds it out) and as back at the first drain after `silent` is cleared. Calls made while
// silent are lost with the server that never answered them.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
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
        : line_(std::move(line)), knobs_(std::move(knobs)) {
        line_->on_pushed([this](const backend::Pushed& event) {
            if (knobs_->silent) return;
            held_.push_back({drains_ + knobs_->delay, [this, event] { push(event); }});
        });
    }

    void submit(backend::Request request, std::function<void(backend::Reply)> done) override {
        if (knobs_->silent) {
            held_.push_back({drains_ + knobs_->timeout, [this, done = std::move(done)] {
                                 lose();
                                 done(backend::Reply{false, "", "timed out"});
                             }});
            return;
        }
        line_->submit(std::move(request), [this, done = std::move(done)](backend::Reply reply) mutable {
            held_.push_back(
                {drains_ + knobs_->delay,
                 [done = std::move(done), reply = std::move(reply)]() mutable { done(std::move(reply)); }});
        });
    }

    void drain() override {
        ++drains_;
        if (!knobs_->silent) {
            silent_since_.reset();
        } else if (!silent_since_) {
            silent_since_ = drains_;
        }
        if (lost_ && !knobs_->silent) {
            lost_ = false;
            push({"line", {{"state", "back"}}});
        }
        if (silent_since_ && drains_ - *silent_since_ >= knobs_->timeout) lose();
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
        for (auto& held : due) held.hand_over();
    }

    void on_pushed(std::function<void(const backend::Pushed&)> handler) override {
        pushed_ = std::move(handler);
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
        std::function<void()> hand_over;
    };
    void push(const backend::Pushed& event) {
        if (pushed_) pushed_(event);
    }
    void lose() {
        if (lost_) return;
        lost_ = true;
        push({"line", {{"state", "lost"}}});
    }

    std::unique_ptr<backend::Transport> line_;
    std::shared_ptr<Knobs> knobs_;
    std::function<void(const backend::Pushed&)> pushed_;
    std::deque<Held> held_;
    int drains_ = 0;
    std::optional<int> silent_since_;
    bool lost_ = false;
};
