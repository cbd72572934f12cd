// A scene's start writes many stored values; each part of it (the change of scene with its objects'
// waking, then their starts) reaches the disk in one commit, whose sync the store's syncing thread does.
#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "core/SceneIndex.h"
#include "tests/engine/temp_folder.h"
#include "tests/support/ReturningPlayer.h"

TEST(SceneStart, TheChangeAndTheStartsAreOneCommitEach) {
    using namespace scene_index;
    test::TempFolder data;
    app::Options options = headless_game(data.path());
    options.first_scene = "home";
    app::GameHost host(options);
    engine::Engine& engine = host.engine();
    engine.run_seconds(1);
    int commits = 0;
    engine.prefs().set_commit_hook([&] { ++commits; });
    for (int index : {walk, tunnel, poo_dodge, card_match, stacking, game_2048, home}) {
        SCOPED_TRACE(index);
        commits = 0;
        engine.open_scene_now(index);
        ASSERT_EQ(engine.active_scene().build_index(), index);
        EXPECT_LE(commits, 1) << "the change of scene";
        commits = 0;
        engine.step();
        EXPECT_LE(commits, 1) << "the first frame, its starts and updates";
    }
    engine.prefs().set_commit_hook({});
}
