#include "social/scene/SocialScene.h"

#include "core/SceneKit.h"
#include "home/HomeSceneParts.h"
#include "social/scene/SocialBuild.h"

namespace social_scene {

void extend_home_scene() { HomeSceneExtensions::add(build); }

void build(HomeSceneParts& parts) {
    scene_kit::Kit kit(parts.scene, social_atlas);
    rank& ranking = build_rank_window(kit, parts);
    friends& friend_window = build_friends_window(kit, parts);
    RoomPreview& preview = build_room_preview(kit, parts);
    ranking.preview = friend_window.preview = &preview;
    // The back key closes the friends window's parts and the preview through the room's social seam.
    ranking.miri_win = preview.see_rank_win;
    ranking.alram_ = friend_window.alram_;
    ranking.message_sand_win = friend_window.message_sand_win;
    ranking.win = friend_window.win;
    ranking.frands_win = friend_window.frands_win;
    ranking.message_win = friend_window.message_win;
    // The windows answer over the room, under the message and reward popups.
    engine::GameObject* popups = parts.scene.find("reward_popup", true);
    for (engine::GameObject* window : {ranking.rank_win, friend_window.win, preview.see_rank_win}) {
        if (window && popups && window->parent() == popups->parent())
            window->set_sibling_index(popups->sibling_index());
    }
}

}  // namespace social_scene
