#pragma once
// The daily progress's part of the home room: the missions window's lines and achievements, and the
// attendance card.
namespace daily_scene {

// Adds the missions' and the attendance card's builders to the room's builders, once.
void extend_home_scene();

}  // namespace daily_scene
