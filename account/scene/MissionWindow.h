#pragma once
// The mission layer's part of the home room: the component mission and what it fills the room's missions
// window with (the tabs, each pet's line with its watch-video button, the achievements page), hooked to
// the window's own reward buttons.
struct HomeSceneParts;

namespace mission_window {

// Adds the missions' builder to the room's builders, once.
void extend_home_scene();
void build(HomeSceneParts& parts);

}  // namespace mission_window
