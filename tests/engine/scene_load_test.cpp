/*
 * Checks how scenes are changed: loading in the background, refusing or logging names used twice,
 * and clearing away what a scene creates while it is taken down. Scenes are registered under an
 * index with a function that builds them; open_scene_now switches at once, while load and
 * load_async leave the change to a later engine step.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

TEST(AsyncSceneLoad, HoldsAtNinetyPercentUntilActivationIsAllowed) {
    Engine engine;
    engine.scenes().register_scene(0, "loading", [](Scene& s) { s.create("progressLabel"); });
    engine.scenes().register_scene(1, "home", [](Scene& s) { s.create("menu"); });
    engine.open_scene_now(0);
    auto load = engine.scenes().load_async(1);
    // While this is false the load stops at 0.9 and the old scene stays active, however many steps
    // run.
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

// A room whose two buttons share a name, one of them deep in a window.
void build_clashing_room(Scene& s) {
    // The two clashing objects have different parents, so comparing siblings would not find them;
    // the names have to be compared across the whole scene.
    GameObject& canvas = s.create("Canvas");
    s.create("close", &canvas);
    GameObject& window = s.create("help_win", &canvas);
    s.create("close", &window);
    s.create("next", &window);
}

TEST(SceneNames, AStrictEngineRefusesASceneWithANameTwice) {
    Engine engine;
    engine.scenes().register_scene(1, "home", build_clashing_room);
    engine.scenes().register_scene(2, "walk", [](Scene& s) { s.create("walk"); });
    // EXPECT_THROW checks just the type, so the inner try compares the message and throws the
    // error on for the outer check.
    EXPECT_THROW(
        {
            try {
                engine.open_scene_now(1);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "scene 'home' has more than one object named 'close'");
                throw;
            }
        },
        std::logic_error);
    // A load in a frame fails the same way.
    engine.open_scene_now(2);
    // This call does not throw: it asks for the change, and the step below builds the scene and
    // fails.
    engine.scenes().load(1);
    EXPECT_THROW(engine.step(), std::logic_error);
}

TEST(SceneNames, AWindowGameLogsTheClashAndGoesOn) {
    EngineConfig config;
    config.strict_names = false;
    Engine engine(config);
    engine.scenes().register_scene(1, "home", build_clashing_room);
    engine.open_scene_now(1);
    EXPECT_EQ(engine.active_scene().name(), "home");
    // The room creates this object after the second "close", so finding it shows that the scene
    // was built to its end.
    EXPECT_NE(engine.active_scene().find("next", true), nullptr);
    const auto lines = engine.log().all_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "scene 'home' has more than one object named 'close'"),
              lines.end());
    EXPECT_TRUE(engine.take_faults().empty());
}

namespace {

// Counts its updates; as it goes, it leaves a sound behind in the scene, as a closing click does.
struct Leaver : Component {
    int* updates = nullptr;
    void update() override { ++*updates; }
    void on_destroy() override {
        // The echo is a Leaver with the same counter, so one that outlived its scene would show up
        // as extra updates.
        auto& echo = Engine::current().create_object("echo").add_component<Leaver>();
        echo.updates = updates;
    }
};

}  // namespace

TEST(SceneChange, WhatTheGoingSceneMakesAsItGoesGoesWithIt) {
    Engine engine;
    int updates = 0;
    engine.scenes().register_scene(
        1, "home", [&](Scene& s) { s.create("door").add_component<Leaver>().updates = &updates; });
    engine.scenes().register_scene(2, "walk", [](Scene& s) { s.create("walk"); });
    engine.open_scene_now(1);
    engine.step();
    ASSERT_EQ(updates, 1);
    engine.open_scene_now(2);
    EXPECT_EQ(engine.find_any("echo"), nullptr);
    for (int k = 0; k < 3; ++k) engine.step();
    EXPECT_EQ(updates, 1) << "a component of the scene gone still updates";
    engine.open_scene_now(1);
    engine.step();
    // One more update, from the new door alone; a leftover echo would have made it more.
    EXPECT_EQ(updates, 2);
}
