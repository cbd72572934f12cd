#pragma once
// A headless game with the opening, the walk, the loader and a stand-in home room, on an empty profile
// kept in memory and the platform's fakes. The device clock starts at 2026-03-01 10:00:00; without a
// backend the game clock is the device clock. Tests play as a player does: taps on named objects, the
// name field, the clock and frames.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/GameClock.h"
#include "core/SceneIndex.h"
#include "core/logo.h"
#include "core/scenes/CoreScenes.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "opening_walk/scenes/OpeningWalkScenes.h"
#include "platform/FakeServices.h"

class SceneTest : public testing::Test {
  protected:
    void SetUp() override {
        logo::language = "English";
        logo::clear_lists();
        GameClock::today_inDate.clear();
        auto& scenes = engine.scenes();
        scenes.register_scene(scene_index::home, "home", [](engine::Scene& s) { s.create("home_marker"); });
        scenes.register_scene(scene_index::walk, "take_a_walk", build_walk_scene);
        scenes.register_scene(scene_index::opening, "opening", build_opening_scene);
        scenes.register_scene(scene_index::loading, "loading", build_loading_scene);
    }

    // Opens a scene as the loader would, and runs its first frame.
    void open(int index) {
        engine.open_scene_now(index);
        engine.step();
    }

    engine::GameObject& object(std::string_view name) {
        engine::GameObject* o = engine.find_any(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
    std::string text(std::string_view name) { return object(name).get_component<engine::Text>()->text; }
    engine::Vec3 position(std::string_view name) { return object(name).local_position(); }

    // A tap at a canvas point: down in one frame, up in the next.
    void tap_at(engine::Vec2 point) {
        engine.input().press(point);
        engine.step();
        engine.input().release(point);
        engine.step();
    }
    void tap(std::string_view name) { tap_at(object(name).world_center()); }
    void type(std::string_view field, const std::string& text) {
        object(field).get_component<engine::InputField>()->type_and_confirm(text);
        engine.step();
    }
    void run(double seconds) { engine.run_seconds(seconds); }
    // The device clock moves on without frames, as while the game was closed.
    void clock_add_minutes(int minutes) { engine.device_clock().add_seconds(minutes * 60); }
    std::string now() { return engine.device_clock().now_local().to_text(); }
    std::string minutes_ago(int minutes) {
        return engine.device_clock().now_local().plus_seconds(-60 * minutes).to_text();
    }

    platform::FakeServices fakes;
    platform::UseServices use{fakes.services};
    engine::Engine engine{[] {
        engine::EngineConfig c;
        c.device_start_local = {2026, 3, 1, 10, 0, 0};
        return c;
    }()};
};
