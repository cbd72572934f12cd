#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

TEST(AsyncSceneLoad, HoldsAtNinetyPercentUntilActivationIsAllowed) {
    Engine engine;
    engine.scenes().register_scene(0, "loading", [](Scene& s) { s.create("progressLabel"); });
    engine.scenes().register_scene(1, "home", [](Scene& s) { s.create("menu"); });
    engine.open_scene_now(0);
    auto load = engine.scenes().load_async(1);
    load->allow_scene_activation = false;
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        engine.step();
        EXPECT_GE(load->progress, last);
        last = load->progress;
    }
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->is_done);
    EXPECT_EQ(engine.active_scene().name(), "loading");
    load->allow_scene_activation = true;
    engine.step();
    EXPECT_TRUE(load->is_done);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine.active_scene().name(), "home");
    EXPECT_EQ(engine.active_scene().build_index(), 1);
}
