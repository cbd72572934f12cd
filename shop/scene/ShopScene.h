#pragma once
// The shop's part of the home room: the shop window with its tabs, rows and dialogs, the cash-item window
// with the lotto, the item preview, the double-experience icon, the decoration score, the share and
// cross-promotion buttons, the object pools with their templates, and the ads component (made once per
// run and kept across scenes). It hangs on the parts the room offers and fills the room's seams.
struct HomeSceneParts;

namespace shop_scene {

// Adds the shop's builder to the room's builders, once.
void extend_home_scene();
void build(HomeSceneParts& parts);

}  // namespace shop_scene
