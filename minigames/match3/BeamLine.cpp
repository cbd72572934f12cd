/*
 * Centres the line's object between two points, stretches it to their distance and turns it to
 * their angle: (0, 0) to (0, 100) gives centre (0, 50), width 100 and 90 degrees.
 */
#include "minigames/match3/BeamLine.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"

namespace match3 {

void BeamLine::set_points(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec2 way = (to - from).xy();
    engine::GameObject& line = game_object();
    line.set_local_position({(from.x + to.x) / 2, (from.y + to.y) / 2, from.z});
    line.set_size({way.length(), thickness});
    line.set_local_rotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

}  // namespace match3
