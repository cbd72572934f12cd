#pragma once
// The builders of the social windows, each making its objects with the scene kit on the room's canvas.
#include "core/SceneKit.h"
#include "home/HomeSceneParts.h"
#include "social/RoomPreview.h"
#include "social/friends.h"
#include "social/rank.h"

inline constexpr const char* social_atlas = "social";

rank& build_rank_window(scene_kit::Kit& kit, HomeSceneParts& parts);
RoomPreview& build_room_preview(scene_kit::Kit& kit, HomeSceneParts& parts);
friends& build_friends_window(scene_kit::Kit& kit, HomeSceneParts& parts);
