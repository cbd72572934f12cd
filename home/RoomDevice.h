#pragma once
// The device around the home room: the camera permission for the walk, links, the store's review, and
// the quit. Each goes through the platform's seam and is skipped where the platform has none.
namespace room_device {

// While the walk's camera view is on: a granted permission is remembered, a missing one is asked for
// (the answer is not awaited; the walk checks again).
void ask_camera_permission();
// Opens a web page outside the game.
void open_link(const char* url);
// Asks the store for its review flow; when that fails, the game's store page opens instead.
void request_review();
// Ends the game: the backend's send queue is stopped first, then the app quits.
void shut_down();

}  // namespace room_device
