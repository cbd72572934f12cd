// The ice cup game in its own scene: its menus, through the named buttons.
#include <gtest/gtest.h>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "minigames/ice_cup/IceCupScene.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

class IceCupScene : public MiniGameTest {
  protected:
    void SetUp() override {
        open_game(scene_index::ice_cup, "ice", build_ice_cup_scene, [] { logo::level = 10; });
    }
    // The objects in play with the tag: the cube ("ball") and the cups ("platform").
    int in_play(const std::string& tag) const {
        int count = 0;
        engine.find_any("world")->visit_depth_first([&](const engine::GameObject& o) {
            if (!o.marked_for_destruction() && o.tag() == tag) ++count;
            return true;
        });
        return count;
    }
};

TEST_F(IceCupScene, TheMenusPlayStartsOneGameAndTheMenuGoesWithIt) {
    EXPECT_EQ(in_play("ball"), 1);
    EXPECT_EQ(in_play("platform"), 2);
    tap("to_menu");
    ASSERT_TRUE(is_shown("menuUI"));
    EXPECT_FALSE(is_shown("gameUI"));
    EXPECT_EQ(in_play("ball"), 0);
    EXPECT_EQ(in_play("platform"), 0);
    // The way back to the room is drawn, not a letter the faces lack.
    EXPECT_TRUE(is_shown("home_icon"));

    tap("play_btn");
    EXPECT_FALSE(is_shown("menuUI")) << "the menu goes as the game starts";
    EXPECT_TRUE(is_shown("gameUI"));
    EXPECT_EQ(in_play("ball"), 1);
    EXPECT_EQ(in_play("platform"), 2);
    EXPECT_EQ(text("scoreText"), "SCORE: 0");
    EXPECT_FALSE(is_shown("play_btn")) << "nothing is left to press for a second cube";
}

}  // namespace
