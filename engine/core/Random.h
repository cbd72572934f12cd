#pragma once
// The engine's random source. Game rules draw only from here, never from the
// operating system, so that a seeded run repeats exactly.
//
// range_int(a, b) is in [a, b) (b itself never comes out; a when b <= a),
// range_float(a, b) is in [a, b] inclusive.
// Tests and the driver can queue the next whole-number draws; a queued value
// outside the asking draw's range is reported as an error by that draw.
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>

namespace engine {

class QueuedDrawOutOfRange : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Random {
  public:
    explicit Random(uint64_t seed = 1) : generator_(seed) {}
    void seed(uint64_t seed) {
        generator_.seed(seed);
        queued_.clear();
    }

    int range_int(int min_inclusive, int max_exclusive);
    float range_float(float min_inclusive, float max_inclusive);
    // A float in [0, 1].
    float value() { return range_float(0.0f, 1.0f); }

    // The next whole-number draws return these values, in this order.
    void queue_next(int value) { queued_.push_back(value); }
    size_t queued_count() const { return queued_.size(); }

  private:
    std::mt19937_64 generator_;
    std::deque<int> queued_;
};

// The running engine's streams: game_random() for the game's rules (the one the
// driver's "random next" feeds), salt_random() for the preference store's salt
// choice, and effect_random() for what only changes the look (falling leaves,
// particles, drift), kept apart so that queued values reach only the rules.
// Before an engine exists they are process-wide streams with fixed seeds.
Random& game_random();
Random& salt_random();
Random& effect_random();
void set_current_randoms(Random* game, Random* salt, Random* effect);

}  // namespace engine
