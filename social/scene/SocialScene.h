#pragma once
// The leaderboards' and the friends' part of the home room: the ranking window rank, opened by the
// room's trophy button, with its two boards, and the room preview of another player.
struct HomeSceneParts;

namespace social_scene {

// Adds the social builder to the room's builders, once.
void extend_home_scene();
void build(HomeSceneParts& parts);

}  // namespace social_scene
