#pragma once
// The home room, headless: a fresh in-memory profile with the adopted dog, the room built from its
// scene, and the player's hands: taps, drags and the back key by object name, the clock, and the
// messages the room showed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

class RoomTest : public testing::Test {
  protected:
    RoomTest();
    ~RoomTest() override;

    // Both pets' needs at 0.9, the first layout, a full bag, level 2; the cat only when asked.
    void SetUp() override;
    // Builds the room and runs its first frame. Each pet's first choice is to idle for a minute.
    void open_room();
    // Starts the room again from the profile's store alone, as the next start of the game does: the
    // lists in memory are forgotten and the scene is built anew.
    void reopen_room();

    engine::GameObject& object(std::string_view name) const;
    bool shown(std::string_view name) const;
    void tap(std::string_view name);
    // Presses on `from`, moves in eight frames to the canvas point `to`, releases there.
    void drag(std::string_view from, engine::Vec2 to);
    void drag(engine::GameObject& from, engine::Vec2 to);
    void back();
    void seconds(double s) { engine.run_seconds(s); }
    // The numbers of the messages shown since the last call.
    std::vector<int> messages();

    engine::Engine engine;

  private:
    void start_room();

    size_t log_seen_ = 0;
};
