/*
 * Checks how a button name in the room's game panel becomes a scene index, and what a press on
 * such a button does. The first test needs no scene; the others open the real room and tap through
 * its panel.
 */
#include <gtest/gtest.h>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "minigames/chooser/Game.h"
#include "minigames/game_2048/Game2048Scene.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

TEST(Chooser, NamesEachGameByItsButtonExactly) {
    const std::pair<const char*, int> table[] = {
        {"poo_game", 4},  {"card_game", 5}, {"mole_game", 6},   {"3matching", 8},
        {"zigzag", 9},    {"avoid", 10},    {"left_right", 13}, {"top", 14},
        {"carchase", 15}, {"airplane", 16}, {"ice", 17},        {"2048", 18},
    };
    for (const auto& [name, index] : table) EXPECT_EQ(Game::build_index_of(name), index) << name;
    // The match is case-sensitive, and an unknown or empty name yields no index instead of a
    // default game.
    EXPECT_EQ(Game::build_index_of("Mole_game"), std::nullopt);
    EXPECT_EQ(Game::build_index_of(""), std::nullopt);
}

// The room's game panel, with the chooser in the room.
class RoomChooser : public MiniGameTest {
  protected:
    void SetUp() override {
        // The room must be extended before it is opened, or it would be built without the chooser.
        Game::extend_home_scene();
        engine.scenes().register_scene(scene_index::game_2048, "2048", build_2048_scene);
        engine.open_scene_now(scene_index::logo);
        logo::dog_first = 1;
        engine.open_scene_now(scene_index::home);
        frames(2);
        tap("title");
    }
};

TEST_F(RoomChooser, APanelButtonStampsTheTimeAndOpensItsGame) {
    tap("game");
    seconds(1);
    // The clock is set right before the tap, so no simulated second slips into the stamp. Single
    // digits are padded: month 3 is written as 03.
    engine.device_clock().set_local({2026, 3, 1, 11, 30, 5});
    tap("2048");
    EXPECT_EQ(std::string(logo::last_time), "2026-03-01-11-30-05");
    seconds(3);
    EXPECT_EQ(scene(), "2048");
}

TEST_F(RoomChooser, AGameNotBuiltYetLeavesThePlayerInTheRoom) {
    tap("game");
    seconds(1);
    // The name has an index, 6, but the fixture registers no scene for it.
    tap("mole_game");
    seconds(3);
    EXPECT_EQ(scene(), "home");
}

}  // namespace
