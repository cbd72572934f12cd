// The room's scene changes go through the loader by the scene index table, and a change to a scene the
// build lacks is refused: the player stays in a room that still answers.
#include <algorithm>

#include "core/SceneIndex.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/scenes/CoreScenes.h"
#include "room_fixture.h"

namespace {

class SceneChange : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        logo::cat_first = 1;
        logo::cat_name = "Nabi";
        engine.scenes().register_scene(scene_index::loading, "loading", build_loading_scene);
    }
    bool logged(const std::string& line) {
        const auto& lines = engine.log().all_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

struct Race {
    const char* button;
    int index;
};
constexpr Race races[] = {{"mult_dog", scene_index::dog_race}, {"cat_sport", scene_index::cat_race}};

}  // namespace

TEST_F(SceneChange, ARaceTheBuildLacksIsRefusedAndTheRoomStaysUsable) {
    for (const Race& race : races) {
        open_room();
        loading::Loadlevel = scene_index::home;
        tap("pet_sports");
        tap(race.button);
        seconds(2);
        EXPECT_EQ(engine.active_scene().name(), "home") << race.button;
        EXPECT_TRUE(logged("error: no scene at build index " + std::to_string(race.index))) << race.button;
        EXPECT_EQ(loading::Loadlevel, scene_index::home) << race.button;
        EXPECT_EQ(std::string(logo::multi_mode), "Multi") << race.button << ": the entry itself ran";

        // The back key closes the race panel, then asks whether to quit.
        ASSERT_TRUE(shown("sports_win")) << race.button;
        back();
        EXPECT_FALSE(shown("sports_win")) << race.button;
        back();
        EXPECT_TRUE(shown("alram_win")) << race.button;
    }
}

TEST_F(SceneChange, ARaceInTheBuildOpensThroughTheLoader) {
    for (const Race& race : races) {
        engine.scenes().register_scene(race.index, race.button,
                                       [](engine::Scene& s) { s.create("race_marker"); });
        open_room();
        tap("pet_sports");
        tap(race.button);
        EXPECT_EQ(engine.active_scene().name(), "loading") << race.button;
        seconds(2);
        EXPECT_EQ(engine.active_scene().name(), race.button);
        EXPECT_EQ(loading::Loadlevel, race.index);
    }
}
