/*
 * Holds the rules of one game as plain numbers, apart from the screen. A right answer raises the
 * score and, through it, the level, which in turn sets the points per answer, the drain per bar
 * step and how many entries of slots draw_pet may choose from.
 */
#include "minigames/left_right_sort/sort_round.h"

#include <algorithm>

namespace left_right_sort {

namespace {

// Score thresholds of levels 1 to 4.
constexpr std::array<int, 4> level_scores{200, 400, 800, 1200};

// By the draw a new queue pet makes (0 to level + 1): the kind's place among the dealt six and its
// legend. Kinds come into play alternately left and right.
struct Slot {
    int dealt;
    Legend legend;
};
const std::array<Slot, 6> slots{{{0, {"left", 0}},
                                 {3, {"right", 0}},
                                 {1, {"left", 1}},
                                 {4, {"right", 1}},
                                 {2, {"left", 2}},
                                 {5, {"right", 2}}}};

}  // namespace

std::array<int, 6> deal_kinds(engine::Random& random) {
    std::array<int, 6> kinds;
    kinds.fill(-1);
    size_t dealt = 0;
    while (dealt < kinds.size()) {
        int kind = random.range_int(0, 6);
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds[dealt++] = kind;
    }
    return kinds;
}

int level_for_score(int score) {
    return static_cast<int>(std::upper_bound(level_scores.begin(), level_scores.end(), score) -
                            level_scores.begin());
}

// Slots 0 and 1 are in play from level 0, hence the + 1: level 1 brings slot 2, the left legend 1.
Legend legend_of_level(int level) { return slots[static_cast<size_t>(std::clamp(level, 1, 4)) + 1].legend; }

QueuePet draw_pet(const std::array<int, 6>& kinds, int level, engine::Random& random) {
    // The upper bound is excluded: level 0 draws slot 0 or 1, level 4 any of the six.
    const Slot& slot = slots[static_cast<size_t>(random.range_int(0, level + 2))];
    return {kinds[static_cast<size_t>(slot.dealt)], slot.legend};
}

std::optional<Legend> SortRound::right_answer() {
    if (time_fill_ <= 0.95f) set_fill(time_fill_ + 0.05f);
    score_ += level_ + 5;
    level_ = level_for_score(score_);
    // An answer adds at most 9 points and the thresholds lie at least 200 apart, so no level's
    // legend is skipped.
    if (level_ <= revealed_level_) return std::nullopt;
    revealed_level_ = level_;
    return legend_of_level(level_);
}

void SortRound::wrong_answer() { set_fill(time_fill_ - 0.1f); }

bool SortRound::bar_step() {
    // The check comes before the drain, so a bar that has just reached 0 lasts one more step, in
    // which a right answer can still refill it.
    if (time_fill_ <= 0) return true;
    set_fill(time_fill_ - (0.01f * static_cast<float>(level_) + 0.01f));
    return false;
}

void SortRound::set_fill(float fill) { time_fill_ = std::clamp(fill, 0.0f, 1.0f); }

}  // namespace left_right_sort
