// Every sprite the game asks for is drawn and every clip it plays exists: each registered scene is built
// and run headless, the room with both pets plays each pet's actions (the shop's room links ask for every
// catalog row's picture there); the sprite library's stand-ins for missing art are then the names the art
// lacks, and the clips the audio found no file for are the sounds it lacks. A picture whose sprite the game
// sets once it plays is built without one, so it asks for no art.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/SceneTable.h"
#include "core/logo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/files/AssetPath.h"
#include "engine/sdl/PngFile.h"
#include "engine/sprite/SpriteLibrary.h"
#include "pets/Dog.h"
#include "pets/cat.h"
#include "tests/engine/temp_folder.h"

namespace {

std::vector<std::string> registered_scenes() {
    engine::SceneManager scenes;
    app::register_scenes(scenes);
    std::vector<std::string> names;
    for (int index : scenes.build_indices()) names.push_back(*scenes.name_of(index));
    return names;
}

class ArtRun {
  public:
    explicit ArtRun(const std::string& first_scene) {
        options_.headless = true;
        options_.data_dir = data_.path();
        options_.first_scene = first_scene;
        host_.emplace(options_);
    }
    engine::Engine& engine() { return host_->engine(); }
    void collect(std::set<std::string>& missing_art, std::set<std::string>& missing_sounds) {
        for (const std::string& fault : engine().take_faults()) ADD_FAILURE() << fault;
        for (std::string& name : engine::SpriteLibrary::current().placeholder_names())
            missing_art.insert(std::move(name));
        for (std::string& name : engine::audio().missing_names()) missing_sounds.insert(std::move(name));
    }

  private:
    test::TempFolder data_;
    app::Options options_;
    std::optional<app::GameHost> host_;
};

using PetAction = std::function<engine::Routine(Pet&)>;

void play_every_action(engine::Engine& engine, Pet& pet) {
    const PetAction actions[] = {
        [](Pet& p) { return p.eat_ani(); },          [](Pet& p) { return p.poo_ani(0); },
        [](Pet& p) { return p.sleep_ani("start"); }, [](Pet& p) { return p.stretching_ani(); },
        [](Pet& p) { return p.ball_ani(); },         [](Pet& p) { return p.angry_ani(0); },
        [](Pet& p) { return p.angry_ani(1); },       [](Pet& p) { return p.happy_ani(); },
        [](Pet& p) { return p.shower_ani(); },
    };
    for (const PetAction& action : actions) {
        pet.stop_basic();
        pet.start_action(action(pet));
        engine.run_seconds(12);
    }
}

// The names every scene and both pets' actions asked for and found missing, gathered once for both tests.
struct Missing {
    std::set<std::string> art, sounds;
};

const Missing& missing_in_play() {
    static const Missing found = [] {
        Missing missing;
        for (const std::string& name : registered_scenes()) {
            SCOPED_TRACE(name);
            ArtRun run(name);
            run.engine().run_frames(100);
            run.collect(missing.art, missing.sounds);
        }
        ArtRun run("home");
        logo::dog_first = 1;
        logo::cat_first = 1;
        run.engine().open_scene_now(*run.engine().scenes().index_of("home"));
        run.engine().run_frames(50);
        play_every_action(run.engine(), *Dog::dog_scrip);
        play_every_action(run.engine(), *cat::cat_scrip);
        run.collect(missing.art, missing.sounds);
        return missing;
    }();
    return found;
}

}  // namespace

TEST(SpriteArt, EverySpriteTheGameAsksForIsDrawn) {
    for (const std::string& name : missing_in_play().art) ADD_FAILURE() << "no art for " << name;
}

TEST(SpriteArt, EveryClipTheGamePlaysHasItsSound) {
    for (const std::string& name : missing_in_play().sounds) ADD_FAILURE() << "no sound for " << name;
}

// The walk's digging dog is drawn inside its picture: its left and right columns stay clear, so that no
// long ear or wagged tail shows cut straight at the picture's edge, in any skin.
TEST(SpriteArt, TheWalksDiggingDogIsDrawnInsideItsPicture) {
    constexpr uint8_t seen = 24;
    int frames = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::asset_path("atlases"))) {
        const std::string atlas = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !atlas.starts_with("dog_skin_")) continue;
        engine::RgbaImage sheet;
        std::string error;
        ASSERT_TRUE(engine::read_png(entry.path().parent_path() / (atlas + ".png"), sheet, error)) << error;
        const nlohmann::json doc = nlohmann::json::parse(std::ifstream(entry.path()));
        for (const nlohmann::json& frame : doc["frames"]) {
            if (!frame["name"].get<std::string>().starts_with("digging")) continue;
            const int x = frame["x"], y = frame["y"], w = frame["w"], h = frame["h"];
            ++frames;
            for (const int column : {x, x + w - 1}) {
                for (int row = y; row < y + h; ++row) {
                    if (sheet.at(column, row)[3] < seen) continue;
                    ADD_FAILURE() << atlas << " " << frame["name"].get<std::string>() << " touches its "
                                  << (column == x ? "left" : "right") << " edge";
                    break;
                }
            }
        }
    }
    EXPECT_GT(frames, 0) << "no digging frame found";
}
