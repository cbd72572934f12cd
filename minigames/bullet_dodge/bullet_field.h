#pragma once
// The bullet dodge's field and its numbers, in the play area's own units (x to the right, y up). Bullets
// enter from the four edges; the pet is dragged inside the field. A bullet is taken back into the pool
// when it leaves the field's background, and in any case once it is past a margin around the lines it
// starts from or has flown longer than a bullet ever needs to cross the field, so that no stray bullet
// holds the spawning back for good.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace bullet_field {

inline constexpr float left = -640, right = 640, bottom = -700, top = 1200;
// Where bullets start, outside the field.
inline constexpr float spawn_top = 1200, spawn_bottom = -700, spawn_left = -800, spawn_right = 800;
// Past these a bullet is back in the pool.
inline constexpr float recycle_margin = 150;
inline constexpr double longest_flight_seconds = 12;

// Bullets in flight that hold the spawning back while more are out.
inline constexpr int most_in_flight = 40;
inline constexpr int pool_size = 40;

// A bullet's side: where it enters and which way it flies.
enum class Side { top, down, left, right };
inline constexpr Side sides[] = {Side::top, Side::down, Side::left, Side::right};

// Where a bullet of this side starts, drawn from `random`.
engine::Vec2 spawn_place(Side side, engine::Random& random);
// One step of a flight: `speed` along the side's way, `drift` across it.
engine::Vec2 flight_step(Side side, int speed, int drift);
bool past_margin(engine::Vec2 at);

// A point of a drag, put on the field's bounds.
engine::Vec2 drag_limit(engine::Vec2 at);
// The pet held inside the field every frame: a step back inside a bound it crossed.
engine::Vec2 hold_inside(engine::Vec2 at);

// Coins a survived time is worth before the level bonus: the running preview, and the payout.
inline int preview_coins(float seconds) { return static_cast<int>(seconds * 12); }
inline int raw_coins(float seconds) { return static_cast<int>(seconds * 13); }
// The best-time record, in hundredths of a second.
inline int hundredths(float seconds) { return static_cast<int>(seconds * 100); }

}  // namespace bullet_field
