// Every registered scene, opened in each language the game ships, draws its texts whole: some face has
// every letter (no empty boxes), each text's lines fit the box it is laid out in, and no label shows its
// object's name.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/SceneTable.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/TextRaster.h"
#include "engine/ui/Graphic.h"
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

void check_texts(engine::Engine& engine, engine::FontLibrary& fonts) {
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
        EXPECT_NE(c.text, name) << "a label shows its object's name";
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
            check_texts(host.engine(), fonts);
        }
    }
}
