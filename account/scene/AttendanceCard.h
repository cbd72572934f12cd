#pragma once
// The attendance card's part of the home room: the component daily_check, its window with the ten stamp
// fields, the check, ad and close buttons, and the button that opens it.
struct HomeSceneParts;

namespace attendance_card {

// Adds the card's builder to the room's builders, once.
void extend_home_scene();
void build(HomeSceneParts& parts);

}  // namespace attendance_card
