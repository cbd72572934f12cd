#pragma once
// The look the room's windows share: their paper, veil and button colours, and the places of a full window, a
// small dialog and a window's close button.
#include "core/SceneKit.h"

namespace room_style {

inline constexpr engine::Color window_colour{1.0f, 0.98f, 0.94f, 1};
// What dims the room behind a window that asks for the whole screen.
inline constexpr engine::Color veil{0, 0, 0, 0.35f};
inline constexpr engine::Color row_colour{0.99f, 0.93f, 0.86f, 1};
inline const scene_kit::Place window_place{{0, 80}, {900, 1300}};
inline const scene_kit::Place small_window{{0, 80}, {860, 560}};
inline const scene_kit::Place close_place{{380, 600}, {110, 90}};

}  // namespace room_style
