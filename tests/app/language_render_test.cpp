// Every registered scene, opened in each language the game ships, draws its texts whole: some face has
// every letter (no empty boxes), each text's lines fit the box it is laid out in, and no label shows a
// name meant for the code: an object's or a sprite's.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/SceneTable.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/TextRaster.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/temp_folder.h"

namespace {

std::vector<std::string> registered_scenes() {
    engine::SceneManager scenes;
    app::register_scenes(scenes);
    std::vector<std::string> names;
    for (int index : scenes.build_indices()) names.push_back(*scenes.name_of(index));
    return names;
}

// Lines may reach a pixel past their box where the face's side bearings round up.
constexpr float slack = 2;

// Counts, prices and timers ("12", "1,200", "03:15") may match a pooled object's index.
bool is_number(const std::string& text) {
    for (unsigned char ch : text) {
        if (!std::isdigit(ch) && !std::ispunct(ch) && !std::isspace(ch)) return false;
    }
    return true;
}

// No text of the scene, shown now or waiting in a hidden window, reads as an object's name or as the name
// of a sprite a picture holds: those are names for the code, never words for the player.
void check_labels_are_words(const engine::Engine& engine) {
    std::set<std::string> names;
    std::vector<const engine::Text*> texts;
    for (const engine::GameObject* root : engine.draw_roots()) {
        root->visit_depth_first([&](const engine::GameObject& o) {
            names.insert(o.name());
            for (const engine::Image* image : o.get_components<engine::Image>()) {
                if (image->sprite) names.insert(image->sprite.name());
            }
            for (const engine::Text* text : o.get_components<engine::Text>()) texts.push_back(text);
            return true;
        });
    }
    for (const engine::Text* text : texts) {
        if (text->text.empty() || is_number(text->text)) continue;
        EXPECT_FALSE(names.contains(text->text))
            << text->game_object().name() << ": \"" << text->text << "\" is an object's or a sprite's name";
    }
}

void check_texts_fit(engine::Engine& engine, engine::FontLibrary& fonts) {
    const engine::DrawList list = engine::build_draw_list(engine);
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.kind != engine::DrawCommand::Kind::text || c.text.empty() || c.color.a <= 0) continue;
        const float k = std::abs(c.transform.scale().y);
        if (std::lround(c.font_size * k) < 1) continue;
        const engine::TextMeasure m = engine::measure_text(fonts, engine::text_request(c, k));
        const float width = (c.rect_max.x - c.rect_min.x) * k, height = (c.rect_max.y - c.rect_min.y) * k;
        const std::string name = static_cast<const engine::Graphic*>(c.source)->game_object().name();
        EXPECT_TRUE(m.every_letter_drawn) << name << ": a letter no face has in \"" << c.text << "\"";
        EXPECT_LE(m.box_width, width + slack) << name << ": \"" << c.text << "\" is wider than its box";
        EXPECT_LE(m.box_height, height + slack) << name << ": \"" << c.text << "\" is taller than its box";
    }
}

}  // namespace

TEST(LanguageRender, EveryScenesTextsAreDrawnWholeInEveryLanguage) {
    engine::FontLibrary fonts;
    for (const char* language : {"Korean", "English", "Japanese", "Thai"}) {
        for (const std::string& scene : registered_scenes()) {
            SCOPED_TRACE(std::string(language) + " " + scene);
            test::TempFolder data;
            app::Options options;
            options.headless = true;
            options.data_dir = data.path();
            options.first_scene = scene;
            options.language = language;
            app::GameHost host(options);
            host.engine().run_frames(100);
            check_texts_fit(host.engine(), fonts);
            check_labels_are_words(host.engine());
        }
    }
}
