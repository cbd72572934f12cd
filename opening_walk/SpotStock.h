#pragma once
// A pet's search spots on the walk: at most five, a dig spends one, and they come back one per 20
// minutes of the game clock, counted from the start of the current step (the pet's walk time). The
// walk catches up on the whole steps that passed while it was closed, then counts each step down while
// it is open; a refill (for rubies or an ad) fills up to five at once. Times are the walk clock's texts.
#include <optional>
#include <string>

#include "core/ProfileValue.h"

class SpotStock {
  public:
    static constexpr int full_count = 5;
    static constexpr int step_minutes = 20;

    // The stock of the dog or the cat: its count and its walk time.
    static SpotStock of(bool dog);
    SpotStock(ProfileInt& count, ProfileText& since) : count_(&count), since_(&since) {}

    int count() const { return *count_; }
    bool full() const { return *count_ == full_count; }

    // The catch-up as the walk opens, nothing done on a count that is full already (false). A walk time
    // that cannot be read or lies ahead of `now` (the clock went back) starts a fresh step now: the
    // count is kept, never lowered for time that did not pass. `countdown` is then the start of the
    // step to count down, none once the count is full.
    bool catch_up(const std::string& now, std::optional<std::string>& countdown);
    // The step under way is over at `now`: one spot back, and the start of the next step to count down,
    // none once the count is full.
    std::optional<std::string> step_over(const std::string& now);
    // A dig that breaks a full count starts the first step now.
    void start_step(const std::string& now) { *since_ = now; }
    void spend() { *count_ -= 1; }
    void refill() { *count_ = full_count; }

  private:
    ProfileInt* count_;
    ProfileText* since_;
};
