/*
 * Works out the opponent's waits from two tables, one per pet, with a row per pattern and a span
 * for each half of the course. The constructor draws the one extra duration that patterns 1 and 4
 * need; the wait methods then add it at the start or at the mid point to a freshly drawn regular
 * wait.
 */
#include "race/AiPace.h"

namespace ai_pace {
namespace {

struct Span {
    float low, high;  // equal ends: a fixed wait with no draw
};
struct Row {
    Span before, from;
};

// Waits per pattern, before the mid point and from it.
constexpr Row dog_rows[8] = {
    {{0.01f, 0.1f}, {0.01f, 0.1f}},   {{0.04f, 0.3f}, {0.04f, 0.3f}}, {{0.02f, 0.2f}, {0.02f, 0.2f}},
    {{0.08f, 0.4f}, {0.08f, 0.4f}},   {{0.03f, 0.2f}, {0.04f, 0.3f}}, {{0.02f, 0.1f}, {0.04f, 0.25f}},
    {{0.07f, 0.35f}, {0.03f, 0.15f}}, {{0.1f, 0.3f}, {0.1f, 0.3f}},
};
constexpr Row cat_rows[8] = {
    {{0.01f, 0.1f}, {0.01f, 0.1f}},  {{0.03f, 0.2f}, {0.03f, 0.2f}}, {{0.02f, 0.2f}, {0.02f, 0.2f}},
    {{0.05f, 0.2f}, {0.05f, 0.2f}},  {{0.02f, 0.1f}, {0.03f, 0.2f}}, {{0.02f, 0.02f}, {0.03f, 0.3f}},
    {{0.03f, 0.2f}, {0.05f, 0.05f}}, {{0.07f, 0.3f}, {0.07f, 0.3f}},
};
// Pattern 1's start delay and pattern 4's mid-point pause.
constexpr Span dog_start_delay{1.0f, 1.8f}, cat_start_delay{0.8f, 1.8f};
constexpr Span dog_pause{1.0f, 2.0f}, cat_pause{1.0f, 1.8f};

// Equal ends take nothing from the random stream, so such a wait doesn't shift later draws.
float draw(const Span& span, engine::Random& random) {
    return span.low == span.high ? span.low : random.range_float(span.low, span.high);
}

}  // namespace

Pace::Pace(const Course& course, engine::Random& random) : Pace(course, random.range_int(0, 8), random) {}

Pace::Pace(const Course& course, int pattern, engine::Random& random)
    : course_(course), random_(random), pattern_(pattern) {
    // The other patterns draw nothing here and keep extra_ at 0.
    if (pattern_ == 1) extra_ = draw(course_.dog ? dog_start_delay : cat_start_delay, random_);
    if (pattern_ == 4) extra_ = draw(course_.dog ? dog_pause : cat_pause, random_);
}

float Pace::regular(bool from_mid_point) {
    // The pattern is used as an index unchecked and must be 0 to 7.
    const Row& row = (course_.dog ? dog_rows : cat_rows)[pattern_];
    return draw(from_mid_point ? row.from : row.before, random_);
}

float Pace::first_wait() {
    const float start = pattern_ == 1 ? extra_ : 0.0f;
    return start + regular(false);
}

float Pace::wait_before(int next) {
    // For the dog, pattern 4 waits 0.03 to 0.2 before step 50, 1.04 to 2.3 at 50 (pause plus
    // regular wait), and 0.04 to 0.3 after it.
    if (next == course_.mid_point && pattern_ == 4) return extra_ + regular(true);
    return regular(next >= course_.mid_point);
}

float Pace::jump_to_mid_point() { return (pattern_ == 4 ? extra_ : 0.0f) + regular(true); }

}  // namespace ai_pace
