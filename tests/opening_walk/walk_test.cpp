#include "core/WalkSpots.h"
#include "opening_walk/take_a_walk.h"
#include "scene_fixture.h"

TEST_F(SceneTest, Debug) {
    logo::pet = "dog";
    take_a_walk::dog_num = 5;
    engine.open_scene_now(walk_scene_index);
    EXPECT_TRUE(shown("help_win")) << "after build";
    EXPECT_EQ(std::string(take_a_walk::walk_dog_time), "");
    EXPECT_EQ(take_a_walk::scrip, object("take_a_walk").get_component<take_a_walk>());
    engine.step();
    EXPECT_TRUE(shown("help_win"));
}
