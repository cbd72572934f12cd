/*
 * Checks which atlas frame lands in which slot of the sprite registry, for whole skins and for
 * worn items. Each test writes small atlas files into a temporary asset folder, calls a setting
 * function and compares the static slots by atlas and frame name. The atlas has to be written
 * before the call that reads it. Slot and frame numbers often differ, and some slots stay empty
 * although the atlas has frames to spare, so the tests pin down single pairs.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/resco_sc.h"
#include "engine/files/AssetPath.h"
#include "engine/ui/Image.h"
#include "service_fixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Every frame prefix the pets' atlases use; a test atlas holds each of them
// with the numbers 0 to 25.
const std::vector<std::string> prefixes{"bath_dog_",
                                        "digging",
                                        "barking",
                                        "angry_dog_",
                                        "stretching_dog_",
                                        "happy_",
                                        "shaking",
                                        "eating_dog_",
                                        "sitdown_dog_",
                                        "poo_dog_",
                                        "sleeping_turn_dog_",
                                        "sleeping_dog_",
                                        "eating_snack_dog_",
                                        "playing_ball_dog_",
                                        "playing_toy_dog_",
                                        "dog_laying",
                                        "gyauttung",
                                        "sit_ing_",
                                        "hand_dog",
                                        "bubibubi_dog",
                                        "dog_running_b",
                                        "cat_fishing",
                                        "cat_playing",
                                        "cat_wash",
                                        "cat_angry",
                                        "cat_super_angry",
                                        "cat_stretching",
                                        "cat_happy",
                                        "cat_shaking",
                                        "cat_eating",
                                        "cat_sitdown",
                                        "cat_digging",
                                        "cat_sleeping",
                                        "cat_scratching",
                                        "cat_meow_",
                                        "cat_cookie_eating",
                                        "cat_grooming",
                                        "bread_cat",
                                        "bubibubi_cat",
                                        "bak_cat"};

class SpriteRegistryTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        std::filesystem::create_directories(folder / "atlases");
        // From here on atlases are looked for in the temporary folder, whose atlases directory
        // already exists.
        engine::set_asset_root(folder.path());
    }
    void TearDown() override { engine::set_asset_root(previous_root); }

    // An atlas with every frame of every prefix, less the names in `lacking`.
    void write_atlas(const std::string& name, const std::set<std::string>& lacking = {}) {
        // Frames have no picture behind them, only a name and the same 20 by 30 rectangle, which a
        // later test uses to recognise the image's new size.
        nlohmann::json frames = nlohmann::json::array();
        auto add = [&](const std::string& frame) {
            if (!lacking.contains(frame))
                frames.push_back({{"name", frame}, {"x", 0}, {"y", 0}, {"w", 20}, {"h", 30}});
        };
        for (const std::string& prefix : prefixes) {
            // The end is inclusive, so each prefix gets 26 frames, 0 to 25.
            for (int n = 0; n <= 25; ++n) add(prefix + std::to_string(n));
        }
        // These frames carry no number, so the loop above cannot produce them.
        for (const char* whole : {"profile_dog", "profile_cat", "basic_center", "basic_right", "basic_left"})
            add(whole);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the function returns.
        std::ofstream(folder / ("atlases/" + name + ".json"))
            << nlohmann::json{{"width", 64}, {"height", 64}, {"frames", frames}}.dump();
    }

    // An overlay image of a live pet, showing a frame.
    engine::GameObject& worn_image(const std::string& name, engine::Sprite shows) {
        engine::GameObject& object = engine.create_object(name, &canvas);
        object.add_component<engine::Image>(std::move(shows));
        return object;
    }

    // Includes the atlas, because clothes4 and clothes5 hold frames of the same names. An empty
    // sprite is caught before its data is touched.
    static std::string name_of(const engine::Sprite& s) {
        return s ? s.data()->atlas + "/" + s.name() : "empty";
    }

    // Read when the fixture is constructed, before SetUp changes the root, so TearDown can put the
    // old one back.
    std::filesystem::path previous_root = engine::asset_root();
    TempFolder folder;
};

}  // namespace

TEST_F(SpriteRegistryTest, ADogSkinFillsTheListedSlotsAndLeavesTheGapsEmpty) {
    write_atlas("dog_skin_3");
    resco_sc::dog_skin_setting(3);
    EXPECT_EQ(name_of(resco_sc::dog_profile), "dog_skin_3/profile_dog");
    // Slot 0 starts at frame 2, not at 0 or 1.
    EXPECT_EQ(name_of(resco_sc::digging_sprite[0]), "dog_skin_3/digging2");
    EXPECT_EQ(name_of(resco_sc::digging_sprite[4]), "empty");
    EXPECT_EQ(name_of(resco_sc::dog_ball_sprite[4]), "empty");
    // The numbers skip 3 and 6. Slots 0 to 5 take these six names in order, and any further slot
    // must be empty.
    const std::vector<std::string> turn{"sleeping_turn_dog_2", "sleeping_turn_dog_4", "sleeping_turn_dog_5",
                                        "sleeping_turn_dog_7", "sleeping_turn_dog_8", "sleeping_turn_dog_9"};
    for (size_t slot = 0; slot < resco_sc::dog_sleep_turn_sprite.size(); ++slot) {
        EXPECT_EQ(name_of(resco_sc::dog_sleep_turn_sprite[slot]),
                  slot < turn.size() ? "dog_skin_3/" + turn[slot] : "empty")
            << slot;
    }
    EXPECT_EQ(name_of(resco_sc::dog_stretching_sprite[14]), "dog_skin_3/stretching_dog_15");
}

TEST_F(SpriteRegistryTest, ACatSkinEmptiesTheFirstDiggingSlotsAndPairsItsOwnNumbers) {
    write_atlas("cat_skin_30");
    // Something has to be in the slot beforehand to tell a slot that is emptied from one that is
    // merely skipped.
    resco_sc::poo_sprite[3] = engine::Sprite::placeholder("left over");
    resco_sc::cat_skin_setting(30);
    for (size_t slot = 0; slot < 8; ++slot) EXPECT_EQ(name_of(resco_sc::poo_sprite[slot]), "empty") << slot;
    // After the eight empty slots the frame number is one above the slot here, 11 to 12 and 20 to
    // 21. Stretching follows a list of its own, with slot 5 on frame 7.
    EXPECT_EQ(name_of(resco_sc::poo_sprite[11]), "cat_skin_30/cat_digging12");
    EXPECT_EQ(name_of(resco_sc::poo_sprite[20]), "cat_skin_30/cat_digging21");
    EXPECT_EQ(name_of(resco_sc::stretching_sprite[5]), "cat_skin_30/cat_stretching7");
    EXPECT_EQ(name_of(resco_sc::stretching_sprite[11]), "empty");
    EXPECT_EQ(name_of(resco_sc::sleep_sprite[5]), "empty");
    EXPECT_EQ(name_of(resco_sc::happy_sprite[0]), "cat_skin_30/cat_happy7");
    EXPECT_EQ(name_of(resco_sc::star_cat[2]), "cat_skin_30/cat_fishing16");
    EXPECT_EQ(name_of(resco_sc::left_cat), "cat_skin_30/cat_fishing7");
}

TEST_F(SpriteRegistryTest, AMissingAtlasChangesNothingAndAMissingFrameOnlyItsSlot) {
    resco_sc::dog_barking_sprite[0] = engine::Sprite::placeholder("kept");
    // No atlas was written for skin 77, so the call must leave the slots as they were and not
    // empty them.
    resco_sc::dog_skin_setting(77);
    EXPECT_EQ(resco_sc::dog_barking_sprite[0].name(), "kept");

    // Leaves out barking3, which belongs in slot 2. That slot becomes empty while slot 3 still
    // gets barking4, so a missing frame does not shift the ones after it.
    write_atlas("dog_skin_4", {"barking3"});
    resco_sc::dog_skin_setting(4);
    EXPECT_EQ(name_of(resco_sc::dog_barking_sprite[2]), "empty");
    EXPECT_EQ(name_of(resco_sc::dog_barking_sprite[3]), "dog_skin_4/barking4");
}

// The image's current sprite name decides which frame of the new item it shows. The "(Clone)"
// ending is ignored, so "sitdown_dog_2(Clone)" leads to sitdown_dog_2 of clothes4. The image also
// becomes visible and takes the frame's size.
TEST_F(SpriteRegistryTest, AWornItemFillsThePetsFramesAndShowsTheSameFrameOfTheNewItem) {
    write_atlas("clothes4");
    write_atlas("clothes5");
    engine::GameObject& clothes =
        worn_image("dog_clothes", engine::Sprite::placeholder("sitdown_dog_2(Clone)"));
    clothes.set_active(false);
    // The registry holds a weak reference, so it does not keep the pet's image alive.
    resco_sc::dog_worn_images.clothes = clothes.weak();

    resco_sc::dog_setting("clothes", 4);
    EXPECT_TRUE(clothes.active_self());
    EXPECT_EQ(name_of(clothes.get_component<engine::Image>()->sprite), "clothes4/sitdown_dog_2");
    EXPECT_EQ(clothes.size(), engine::Vec2(20, 30));
    EXPECT_EQ(name_of(resco_sc::dog_clothes.stretching[4]), "clothes4/stretching_dog_10");

    // Dog and cat read the same atlas but fill separate sets of frames, each with its own numbers.
    resco_sc::dog_setting("clothes", 5);
    resco_sc::cat_setting("clothes", 5);
    EXPECT_EQ(name_of(resco_sc::dog_clothes.snack[6]), "clothes5/eating_snack_dog_7");
    EXPECT_EQ(name_of(resco_sc::cat_clothes.digging[4]), "clothes5/cat_digging12");
    EXPECT_EQ(name_of(resco_sc::cat_clothes.happy), "clothes5/cat_happy1");
}

// Item 0 means nothing is worn. The image is hidden, yet the frames are still filled, from item 1
// and its atlas neck1.
TEST_F(SpriteRegistryTest, NothingWornHidesTheImageAndKeepsTheFramesOfTheFirstItem) {
    write_atlas("neck1");
    engine::GameObject& neck = worn_image("dog_neck", engine::Sprite::placeholder("barking1"));
    resco_sc::dog_worn_images.neck = neck.weak();
    resco_sc::dog_setting("neck", 0);
    EXPECT_FALSE(neck.active_self());
    EXPECT_EQ(name_of(resco_sc::dog_neck.barking[0]), "neck1/barking1");
    EXPECT_EQ(neck.get_component<engine::Image>()->sprite.name(), "barking1");
}

TEST_F(SpriteRegistryTest, AnUnknownKindOrAGonePetChangesNothing) {
    write_atlas("bow3");
    write_atlas("hat3");
    resco_sc::cat_hat.angry[0] = engine::Sprite::placeholder("kept");
    // A bow3 atlas exists, so it is the kind "bow" itself that has no effect here. The hat frames
    // must not be overwritten.
    resco_sc::cat_setting("bow", 3);
    EXPECT_EQ(resco_sc::cat_hat.angry[0].name(), "kept");

    // With no image to update, the call still fills the hat's frames, so they are ready without a
    // pet on screen.
    resco_sc::cat_worn_images = {};
    resco_sc::cat_setting("hat", 3);
    EXPECT_EQ(name_of(resco_sc::cat_hat.angry[0]), "hat3/cat_angry1");
}
