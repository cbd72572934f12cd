/*
 * Three separate streams, each with its own generator, supply the random numbers. A whole-number
 * draw serves the queue first and turns to the generator only when the queue is empty, while float
 * draws ignore the queue. The stream functions return the Random last set by set_current_randoms,
 * or a process-wide one while that pointer is null.
 */
#include "engine/core/Random.h"

#include <string>

namespace engine {

int Random::range_int(int min_inclusive, int max_exclusive) {
    if (!queued_.empty()) {
        // The value leaves the queue before it is checked, so a draw that throws has used it up
        // too.
        int value = queued_.front();
        queued_.pop_front();
        bool fits = max_exclusive <= min_inclusive ? value == min_inclusive
                                                   : value >= min_inclusive && value < max_exclusive;
        if (!fits) {
            throw QueuedDrawOutOfRange("queued value " + std::to_string(value) + " is outside [" +
                                       std::to_string(min_inclusive) + ", " + std::to_string(max_exclusive) +
                                       ")");
        }
        return value;
    }
    if (max_exclusive <= min_inclusive) return min_inclusive;
    // The distribution includes both its ends, hence the - 1: range_int(0, 3) picks from 0, 1 and
    // 2.
    std::uniform_int_distribution<int> pick(min_inclusive, max_exclusive - 1);
    return pick(generator_);
}

float Random::range_float(float min_inclusive, float max_inclusive) {
    if (max_inclusive <= min_inclusive) return min_inclusive;
    // 2^24 + 1 equally likely steps so that both ends can come out.
    constexpr uint32_t steps = 1u << 24;
    std::uniform_int_distribution<uint32_t> pick(0, steps);
    // A float holds whole numbers up to 2^24 exactly, so t is exactly 0 or 1 at the two ends.
    float t = static_cast<float>(pick(generator_)) / static_cast<float>(steps);
    return min_inclusive + (max_inclusive - min_inclusive) * t;
}

namespace {
Random* current_game = nullptr;
Random* current_salt = nullptr;
Random* current_effect = nullptr;
}  // namespace

Random& game_random() {
    static Random process_game(1);
    return current_game ? *current_game : process_game;
}

Random& salt_random() {
    static Random process_salt(2);
    return current_salt ? *current_salt : process_salt;
}

Random& effect_random() {
    static Random process_effect(3);
    return current_effect ? *current_effect : process_effect;
}

// The pointers are borrowed, so a Random must outlive its time here; null brings the process-wide
// stream back.
void set_current_randoms(Random* game, Random* salt, Random* effect) {
    current_game = game;
    current_salt = salt;
    current_effect = effect;
}

}  // namespace engine
