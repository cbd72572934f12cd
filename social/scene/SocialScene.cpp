#include "social/scene/SocialScene.h"

#include "core/SceneKit.h"
#include "home/HomeSceneParts.h"
#include "social/scene/SocialBuild.h"

namespace social_scene {

void extend_home_scene() {
    static bool added = false;
    if (added) return;
    added = true;
    HomeSceneExtensions::builders.push_back(build);
}

void build(HomeSceneParts& parts) {
    scene_kit::Kit kit(parts.scene, social_atlas);
    rank& ranking = build_rank_window(kit, parts);
    // The windows answer over the room, under the message and reward popups.
    engine::GameObject* popups = parts.scene.find("reward_popup", true);
    engine::GameObject* top = ranking.rank_win ? ranking.rank_win->parent() : nullptr;
    if (top && popups && popups->parent() == top) top->set_sibling_index(popups->sibling_index());
}

}  // namespace social_scene
