/*
 * Checks scene text in three stages: the wording stored by slot number, the File_Load object that
 * writes it into a label, and the lookup that starts from a label's Korean text. Korean is what
 * the scenes are built with, so that language yields no replacement. The player's language is the
 * global logo::language, which must be set before a scene is constructed. Tests that build scenes
 * use a new engine for each case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/File_Load.h"
#include "core/SceneKit.h"
#include "core/SceneTextWording.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

using scene_text_wording::korean;
using scene_text_wording::slot_count;
using scene_text_wording::written_text;

// Thai stands for the languages without wording of their own and gets the English text. Slot 4 is
// in range but has no wording, while -1 and slot_count lie just outside the range. All three give
// nullopt, so a caller needs no range check first.
TEST(SceneTextWording, JapaneseForJapaneseEnglishForEveryOtherLanguageNothingForKorean) {
    const struct {
        int slot;
        const char* language;
        std::optional<std::string_view> text;
    } cases[] = {{5, "English", "Brolvane\ninstall"},
                 {5, "Thai", "Brolvane\ninstall"},
                 {5, "Japanese", "Brolvane\ninstall"},
                 {9, "Japanese", "<緑区域> 移動可能な領域"},
                 {9, "Thai", "<Green Area>Movable area"},
                 {59, "English", "When the gauge is full, press the button.\nA cat makes a fishing jump.^^"},
                 {9, "Korean", std::nullopt},
                 {4, "English", std::nullopt},
                 {-1, "English", std::nullopt},
                 {slot_count, "English", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(written_text(c.slot, c.language), c.text) << c.slot << ' ' << c.language;
}

// English, Japanese and Korean wording must exist for exactly the same slots. The Korean must
// differ from the English, which catches a text copied into the wrong table. The total catches a
// slot that is missing from all of them.
TEST(SceneTextWording, FortyOneSlotsChangeWithTheLanguageAndEachHasKoreanWording) {
    int written = 0;
    for (int slot = 0; slot < slot_count; ++slot) {
        const bool changes = written_text(slot, "English").has_value();
        EXPECT_EQ(written_text(slot, "Japanese").has_value(), changes) << slot;
        EXPECT_FALSE(written_text(slot, "Korean")) << slot;
        EXPECT_EQ(korean(slot).has_value(), changes) << slot;
        if (changes) {
            EXPECT_NE(korean(slot), written_text(slot, "English")) << slot;
            ++written;
        }
    }
    EXPECT_EQ(written, 41);
}

TEST(CatalogObject, WritesTheLanguageIntoItsSlotsAndLoadsUnlessItIsTheBootSceneOne) {
    int slot = -1;
    // Stops at the first slot that has Korean wording, so the test depends on no particular
    // number.
    for (int i = 0; i < scene_text_wording::slot_count && slot < 0; ++i) {
        if (scene_text_wording::korean(i)) slot = i;
    }
    // Without a hit slot stays -1, which would be used as an index below.
    ASSERT_GE(slot, 0);
    for (const char* scene : {"home", "logo"}) {
        engine::Engine engine;
        logo::language = "Japanese";
        // This name is static and survives the engine, so it is emptied to show whether this pass
        // loaded anything.
        File_Load::bowl_name[0].clear();
        auto& label = engine.create_object("label").add_component<engine::Text>(
            std::string(*scene_text_wording::korean(slot)));
        engine.construct([&] {
            auto& catalog = engine.create_object("File_Load").add_component<File_Load>();
            catalog.scenes = scene;
            // Assigns only the base part of the object, which leaves its scenes and txt_change
            // members alone.
            static_cast<CatalogDocuments&>(catalog) = CatalogDocuments::from_assets();
            catalog.txt_change[static_cast<size_t>(slot)] = &label;
        });
        // In the boot scene the label keeps its Korean text and no names are loaded. In "home" the
        // label turns Japanese and bowl_name[0] is filled.
        bool boot = std::string(scene) == "logo";
        EXPECT_EQ(label.text, boot ? *scene_text_wording::korean(slot)
                                   : *scene_text_wording::written_text(slot, "Japanese"))
            << scene;
        EXPECT_EQ(File_Load::bowl_name[0].empty(), boot) << scene;
    }
}

// A number after the wording is carried over, so "음악 3" becomes "曲 3" and "Track 3". "음악 3a" does
// not end in a plain number and finds nothing, and neither does an empty text, a bare "0" or a
// text that is already English.
TEST(SceneLabelWording, AKoreanLabelHasItsJapaneseAndEnglishAndKeepsItsTrailingNumber) {
    const struct {
        const char* korean;
        const char* japanese;
        const char* english;
    } cases[] = {{"상점", "ショップ", "Shop"},
                 {"목욕", "お風呂", "Bath"},
                 {"음악 3", "曲 3", "Track 3"},
                 {"강아지 입양", "子犬を迎える", "Adopt a dog"}};
    for (const auto& c : cases) {
        auto wording = scene_text_wording::label(c.korean);
        // Ends the test on a miss, because the result is dereferenced next.
        ASSERT_TRUE(wording) << c.korean;
        EXPECT_EQ(wording->japanese, c.japanese) << c.korean;
        EXPECT_EQ(wording->english, c.english) << c.korean;
    }
    for (const char* unknown : {"", "0", "Shop", "음악 3a", "X"})
        EXPECT_FALSE(scene_text_wording::label(unknown)) << unknown;
}

TEST(SceneLabelWording, AKitLabelReadsInThePlayersLanguageOnceItStarts) {
    const struct {
        const char* language;
        const char* text;
        const char* button;
    } cases[] = {{"Korean", "꾸미기 점수", "공유"},
                 {"Japanese", "デコ点数", "シェア"},
                 {"English", "Decoration", "Share"},
                 {"Thai", "Decoration", "Share"}};
    // These tests have no fixture to reset the global language, so it is saved here and put back
    // at the end.
    const std::string before = logo::language;
    for (const auto& c : cases) {
        engine::Engine engine;
        logo::language = c.language;
        engine::Text* text = nullptr;
        engine::Text* button = nullptr;
        engine::Text* untouched = nullptr;
        engine.construct([&] {
            scene_kit::Kit kit(engine.active_scene(), "home");
            engine::GameObject& canvas = kit.canvas();
            text = &kit.text("deco_label", &canvas, {}, "꾸미기 점수");
            button =
                kit.button("sns_btn", &canvas, {}, {}, "공유").game_object().get_component<engine::Text>();
            // "120" has no wording, so a label that shows a number must come through unchanged.
            untouched = &kit.text("coin_txt", &canvas, {}, "120");
        });
        // The labels are built with Korean text and change when they start, which takes this step.
        engine.step();
        EXPECT_EQ(text->text, c.text) << c.language;
        EXPECT_EQ(button->text, c.button) << c.language;
        EXPECT_EQ(untouched->text, "120") << c.language;
    }
    logo::language = before;
}
