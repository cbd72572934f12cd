// Every sprite the game asks for is drawn and every clip it plays exists: each registered scene is built
// and run headless, the room with both pets plays each pet's actions (the shop's room links ask for every
// catalog row's picture there); the sprite library's stand-ins for missing art are then the names the art
// lacks, and the clips the audio found no file for are the sounds it lacks. A picture whose sprite the game
// sets once it plays is built without one, so it asks for no art.
#include <gtest/gtest.h>

#include <algorithm>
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

// Every pet frame keeps its whole figure, outline, tail tip and effects included, inside its picture with a
// margin: a cut shows as an ear, a tail or a shadow ending straight at the picture's edge, in the room, the
// walk and the races alike. Every frame of every skin of both pets is checked; the animations listed are
// those that reached out of their frames, so that the check is known to cover them.
TEST(SpriteArt, EveryPetFrameKeepsItsFigureInsideItsPicture) {
    constexpr int margin = 3;     // pixels along each edge that stay clear
    constexpr uint8_t seen = 24;  // alpha a player sees
    const std::set<std::string> once_cut = {
        "dog_laying",        "sleeping_dog_", "sleeping_turn_dog_", "stretching_dog_", "playing_toy_dog_",
        "playing_ball_dog_", "digging",       "cat_stretching",     "cat_sleeping",    "cat_fishing",
        "cat_super_angry",   "bak_cat",       "cat_digging",        "bread_cat",       "cat_playing"};
    std::set<std::string> checked;
    for (const auto& entry : std::filesystem::directory_iterator(engine::asset_path("atlases"))) {
        const std::string atlas = entry.path().stem().string();
        if (entry.path().extension() != ".json" ||
            !(atlas.starts_with("dog_skin_") || atlas.starts_with("cat_skin_")))
            continue;
        engine::RgbaImage sheet;
        std::string error;
        ASSERT_TRUE(engine::read_png(entry.path().parent_path() / (atlas + ".png"), sheet, error)) << error;
        const nlohmann::json doc = nlohmann::json::parse(std::ifstream(entry.path()));
        for (const nlohmann::json& frame : doc["frames"]) {
            const std::string name = frame["name"];
            const int x = frame["x"], y = frame["y"], w = frame["w"], h = frame["h"];
            checked.insert(name.substr(0, name.find_last_not_of("0123456789") + 1));
            bool cut = false;
            for (int row = y; row < y + h && !cut; ++row) {
                // The rows of the top and bottom bands whole, the others at their two side bands.
                const bool band_row = row < y + margin || row >= y + h - margin;
                for (int column = x; column < x + w && !cut; ++column) {
                    if (!band_row && column == x + margin) column = x + w - margin;
                    if (sheet.at(column, row)[3] < seen) continue;
                    ADD_FAILURE() << atlas << " " << name << " draws at (" << column - x << ", " << row - y
                                  << ") of its " << w << "x" << h << " picture, within " << margin
                                  << " pixels of its edge";
                    cut = true;
                }
            }
        }
    }
    for (const std::string& animation : once_cut)
        EXPECT_TRUE(checked.contains(animation)) << "no frame of " << animation;
}

// A worn item is drawn on a canvas of its own about the body's centre and trimmed to what it draws, so a
// frame whose kept box reaches the canvas's edge was cut there: a tall hat on a raised head shows its top
// cut straight. Every item frame of every catalog row keeps clear of it.
TEST(SpriteArt, EveryWornItemFrameKeepsItsWholeDrawing) {
    constexpr double half_canvas = 225;  // pixels from the body's centre to the item canvas's edges
    int frames = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::asset_path("atlases"))) {
        const std::string atlas = entry.path().stem().string();
        const std::string kind = atlas.substr(0, atlas.find_first_of("0123456789"));
        if (entry.path().extension() != ".json" || kind == atlas ||
            !(kind == "clothes" || kind == "neck" || kind == "hat"))
            continue;
        const nlohmann::json doc = nlohmann::json::parse(std::ifstream(entry.path()));
        for (const nlohmann::json& frame : doc["frames"]) {
            ++frames;
            const double w = frame["w"], h = frame["h"], px = frame["pivot"][0], py = frame["pivot"][1];
            // How far the kept box reaches from the pivot: left, right, up and down (the pivot counts up).
            const double reach = std::max({px * w, (1 - px) * w, (1 - py) * h, py * h});
            EXPECT_LT(reach, half_canvas - 1)
                << atlas << " " << frame["name"].get<std::string>() << " reaches its canvas's edge";
        }
    }
    EXPECT_GT(frames, 0) << "no worn item frame found";
}
