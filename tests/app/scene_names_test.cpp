// Every scene the game registers builds with a name of its own for each object (the objects are found
// by name), and keeps them so once its objects have started and made their own.
#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "app/SceneTable.h"
#include "core/logo.h"
#include "tests/engine/temp_folder.h"

namespace {

std::vector<std::string> registered_scenes() {
    engine::SceneManager scenes;
    app::register_scenes(scenes);
    std::vector<std::string> names;
    for (int index : scenes.build_indices()) names.push_back(*scenes.name_of(index));
    return names;
}

void expect_unique_names(app::GameHost& host) {
    engine::Engine& engine = host.engine();
    for (const std::string& fault : engine.take_faults()) ADD_FAILURE() << fault;
    // Pets and pools make their copies and sparkles when they start.
    engine.run_frames(50);
    for (const std::string& fault : engine.take_faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(engine.active_scene().duplicate_names(), std::vector<std::string>{})
        << "in scene '" << engine.active_scene().name() << "'";
}

}  // namespace

TEST(SceneNames, EveryRegisteredSceneBuildsWithNamesOfItsOwn) {
    const std::vector<std::string> scenes = registered_scenes();
    ASSERT_GE(scenes.size(), 5u);
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        test::TempFolder data;
        app::Options options;
        options.headless = true;
        options.data_dir = data.path();
        options.first_scene = name;
        app::GameHost host(options);
        ASSERT_EQ(host.engine().active_scene().name(), name);
        expect_unique_names(host);
    }
}

TEST(SceneNames, TheRoomWithBothPetsKeepsNamesOfItsOwn) {
    test::TempFolder data;
    app::Options options;
    options.headless = true;
    options.data_dir = data.path();
    options.first_scene = "home";
    app::GameHost host(options);
    logo::dog_first = 1;
    logo::cat_first = 1;
    host.engine().open_scene_now(*host.engine().scenes().index_of("home"));
    expect_unique_names(host);
}
