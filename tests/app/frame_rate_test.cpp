// Each scene runs at its own frame rate: the mini-games at 60 frames a second, the room and the races at
// 50, so that what a game moves once a frame moves at the pace it was made for.
#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "core/SceneIndex.h"
#include "tests/engine/temp_folder.h"
#include "tests/support/ReturningPlayer.h"

namespace {

// Frames that one second of scaled time takes in the scene.
int frames_in_a_second(engine::Engine& engine) {
    engine::Clock& clock = engine.clock();
    clock.set_time_scale(1);
    const uint64_t first = clock.frame_count();
    const int64_t until_us = clock.scaled_us() + 1'000'000;
    while (clock.scaled_us() < until_us && clock.frame_count() - first < 200) engine.step();
    return static_cast<int>(clock.frame_count() - first);
}

}  // namespace

TEST(FrameRate, MiniGamesRunAtSixtyFramesASecondTheRoomAndTheRacesAtFifty) {
    using namespace scene_index;
    const struct {
        int index;
        int frames;
    } cases[] = {
        {home, 50},         {dog_race, 50},        {cat_race, 50},    {poo_dodge, 60},
        {card_match, 60},   {whack_a_mole, 60},    {match_three, 60}, {tunnel, 60},
        {bullet_dodge, 60}, {left_right_sort, 60}, {stacking, 60},    {car_chase, 60},
        {orbit, 60},        {ice_cup, 60},         {game_2048, 60},   {example_game, 60},
    };
    test::TempFolder data;
    app::Options options = headless_game(data.path());
    options.first_scene = "home";
    app::GameHost host(options);
    engine::Engine& engine = host.engine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        engine.open_scene_now(c.index);
        ASSERT_EQ(engine.active_scene().build_index(), c.index);
        EXPECT_EQ(frames_in_a_second(engine), c.frames);
        // The driver's and the tests' waits count the scene's frames too.
        const uint64_t first = engine.clock().frame_count();
        engine.run_seconds(0.5);
        EXPECT_EQ(engine.clock().frame_count() - first, static_cast<uint64_t>(c.frames / 2));
    }
}
