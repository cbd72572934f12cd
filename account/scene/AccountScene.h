#pragma once
// The account's part of the home room: the account component google with its login window, nickname
// window and notice window, the user id, connection and nickname labels and the support links of the
// settings, and the send-queue manager. It takes the room's system dialog over, so that every
// question of the room is asked through the account.
struct HomeSceneParts;

namespace account_scene {

// Adds the account's builder to the room's builders, once.
void extend_home_scene();
void build(HomeSceneParts& parts);

}  // namespace account_scene
