// Every registered scene, opened in each language the game ships, draws its texts whole: some face has
// every letter (no empty boxes), each text's lines fit the box it is laid out in, no label shows a
// name meant for the code (an object's or a sprite's), and nothing stands in for missing content.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/SceneTable.h"
#include "app/driver/CommandRunner.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextPlacement.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/TextRaster.h"
#include "engine/ui/Button.h"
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

struct Placed {
    engine::Vec2 min, max;  // canvas units
    std::string name, text;
};

Placed clipped(Placed p, const engine::DrawCommand& c) {
    if (c.clip) {
        p.min = {std::max(p.min.x, c.clip->min.x), std::max(p.min.y, c.clip->min.y)};
        p.max = {std::min(p.max.x, c.clip->max.x), std::min(p.max.y, c.clip->max.y)};
    }
    return p;
}

// The object's rectangle on the canvas, cut by the masks above it.
Placed placed_rectangle(const engine::DrawCommand& c) {
    const engine::Vec2 a = c.transform.apply(c.rect_min), b = c.transform.apply(c.rect_max);
    return clipped(
        {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, "", ""}, c);
}

// Where the painter puts a text's lines: the measured box, aligned in the object's rectangle and cut by
// the masks above it.
Placed placed_lines(const engine::DrawCommand& c, const engine::TextMeasure& m, float k) {
    const engine::Vec2 box{m.box_width / k, m.box_height / k};
    const engine::Vec2 corner = engine::aligned_block_corner(c.rect_min, c.rect_max, c.alignment, box);
    const float left = corner.x, top = corner.y;
    const engine::Vec2 a = c.transform.apply({left, top - box.y}), b = c.transform.apply({left + box.x, top});
    return clipped(
        {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, "", c.text}, c);
}

// Lines of two texts may touch where a face's line box is taller than its letters.
constexpr float overlap_slack = 4;
// A panel this solid hides what lies under it.
constexpr float opaque = 0.8f;

bool overlap(const Placed& a, const Placed& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > overlap_slack &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > overlap_slack;
}

// Each text shown fits its box, and no two shown texts run into each other.
void check_texts_fit(engine::Engine& engine, engine::FontLibrary& fonts) {
    const engine::DrawList list = engine::build_draw_list(engine);
    std::vector<Placed> placed;
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.kind == engine::DrawCommand::Kind::image && c.color.a >= opaque) {
            // A panel drawn over texts hides them: a popup over the room is no overlap.
            const Placed cover = placed_rectangle(c);
            std::erase_if(placed, [&](const Placed& p) { return overlap(p, cover); });
        }
        if (c.kind != engine::DrawCommand::Kind::text || c.text.empty() || c.color.a <= 0) continue;
        const float k = std::abs(c.transform.scale().y);
        if (std::lround(c.font_size * k) < 1) continue;
        const engine::TextMeasure m = engine::measure_text(fonts, engine::text_request(c, k));
        const float width = (c.rect_max.x - c.rect_min.x) * k, height = (c.rect_max.y - c.rect_min.y) * k;
        const std::string name = static_cast<const engine::Graphic*>(c.source)->game_object().name();
        EXPECT_TRUE(m.every_letter_drawn) << name << ": a letter no face has in \"" << c.text << "\"";
        EXPECT_LE(m.box_width, width + slack) << name << ": \"" << c.text << "\" is wider than its box";
        EXPECT_LE(m.box_height, height + slack) << name << ": \"" << c.text << "\" is taller than its box";
        Placed p = placed_lines(c, m, k);
        p.name = name;
        placed.push_back(p);
    }
    // What no later panel hides is seen together.
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(overlap(placed[i], placed[j]))
                << placed[j].name << ": \"" << placed[j].text << "\" runs over " << placed[i].name << ": \""
                << placed[i].text << "\"";
        }
    }
}

// A panel this large is a window or a card a player reads, never a button's plate.
constexpr float panel_side = 300;

// Whether anything but buttons is drawn in `o` and below it: a text with words, a picture, any other
// drawing; or more than one button (a list, a keypad). A button's own label and picture count only for
// the button itself, so that a panel with nothing on it but its close button is found empty.
bool holds_content(const engine::GameObject& o, int& buttons, bool top = true) {
    if (!o.active_in_hierarchy()) return false;
    if (!top && o.get_component<engine::Button>()) return ++buttons > 1;
    for (const engine::Graphic* graphic : o.get_components<engine::Graphic>()) {
        if (!graphic->enabled()) continue;
        if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
            if (!text->text.empty() && text->color.a > 0) return true;
        } else if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
            if (image->sprite && !top) return true;
        } else if (!top) {
            return true;
        }
    }
    for (const engine::GameObject* child : o.children()) {
        if (holds_content(*child, buttons, false)) return true;
    }
    return false;
}

bool holds_content(const engine::GameObject& o) {
    int buttons = 0;
    return holds_content(o, buttons);
}

// Nothing on the screen stands in for what is missing: no labelled placeholder card where art belongs,
// no lone "x" or "." where a name, a number or a picture belongs, and no solid window panel that holds
// nothing but the button that closes it.
void check_nothing_stands_in(const engine::Engine& engine) {
    const engine::DrawList list = engine::build_draw_list(engine);
    for (const engine::DrawCommand& c : list.commands()) {
        const std::string name = static_cast<const engine::Graphic*>(c.source)->game_object().name();
        if (c.kind == engine::DrawCommand::Kind::image && c.sprite && c.sprite.data()->placeholder)
            ADD_FAILURE() << name << ": the placeholder card of \"" << c.sprite.name() << "\"";
        if (c.kind == engine::DrawCommand::Kind::text && c.color.a > 0 && (c.text == "x" || c.text == "."))
            ADD_FAILURE() << name << ": \"" << c.text << "\" stands where something is missing";
    }
    for (const engine::GameObject* root : engine.draw_roots()) {
        root->visit_depth_first([&](const engine::GameObject& o) {
            if (!o.active_in_hierarchy()) return false;
            const auto* panel = o.get_component<engine::Image>();
            // A panel with nothing under it is a surface of the scene's own (a wall, a floor), no window.
            if (panel && panel->enabled() && !panel->sprite && !panel->blank_without_sprite &&
                panel->color.a >= opaque && o.size().x >= panel_side && o.size().y >= panel_side &&
                !o.children().empty())
                EXPECT_TRUE(holds_content(o))
                    << o.name() << ": a panel with nothing on it but its close button";
            return true;
        });
    }
}

const char* const languages[] = {"Korean", "English", "Japanese", "Thai"};

app::Options game_options(const test::TempFolder& data, const std::string& scene,
                          const std::string& language) {
    app::Options options;
    options.headless = true;
    options.data_dir = data.path();
    options.device_time = engine::DateTime::parse("2026-03-01-10-00-00");
    options.first_scene = scene;
    options.language = language;
    return options;
}

void run_commands(app::CommandRunner& runner, std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) {
        const app::Reply reply = runner.run(command);
        ASSERT_NE(reply.kind, app::Reply::Kind::error) << command << ": " << reply.lines.front();
    }
}

// A returning guest with a dog, the day's card stamped and the mission drawn: nothing opens over the room.
void make_returning_player(const test::TempFolder& data, const std::string& language) {
    app::GameHost host(game_options(data, "driver_test", language));
    app::CommandRunner runner(host);
    run_commands(runner, {"pref-set int Dog_First 1", "pref-set string Login_type uuid",
                          "pref-set string Nickname Bori", "pref-set int Level 2",
                          "pref-set string daily_check_date 2026-03-01-09-00-00",
                          "pref-set string Dog_mission_date 2026-03-01-09-00-00",
                          "pref-set string Dog_mission multi_run", "pref-set int Dog_mission_num 5"});
}

}  // namespace

TEST(LanguageRender, EveryScenesTextsAreDrawnWholeInEveryLanguage) {
    engine::FontLibrary fonts;
    for (const char* language : languages) {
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
            check_nothing_stands_in(host.engine());
        }
    }
}

// The shop's windows open only when tapped: each tab is opened as a returning player opens it.
TEST(LanguageRender, TheShopsTabsAreDrawnWholeInEveryLanguage) {
    engine::FontLibrary fonts;
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        test::TempFolder data;
        make_returning_player(data, language);
        app::GameHost host(game_options(data, "home", language));
        app::CommandRunner runner(host);
        run_commands(runner, {"wait 2", "tap shop"});
        // Each main tab, then each of its sub-tabs.
        const std::vector<std::vector<std::string>> tabs = {
            {"food_tab", "biscuit_sub_tab", "food_sub_tab"},
            {"clothes_tab", "neck_sub_tab", "hat_sub_tab", "clothes_sub_tab"},
            {"house_tab", "floor_sub_tab", "carpet_sub_tab", "wall_sub_tab"},
            {"interior_tab", "cousion_sub_tab", "toy_sub_tab", "toilet_sub_tab", "bowl_sub_tab"},
            {"cash_tab"}};
        for (const std::vector<std::string>& group : tabs) {
            for (const std::string& tab : group) {
                SCOPED_TRACE(tab);
                run_commands(runner, {"tap " + tab, "wait 1"});
                check_texts_fit(host.engine(), fonts);
                check_labels_are_words(host.engine());
                check_nothing_stands_in(host.engine());
            }
        }
    }
}

// The room's windows and bars open only when tapped: each is opened on its own, as a player opens it.
TEST(LanguageRender, TheRoomsWindowsAreDrawnWholeInEveryLanguage) {
    engine::FontLibrary fonts;
    // The side menu's own tap folds the side buttons away, and the room keeps that: it goes last.
    const char* const openers[] = {"setting",    "game",       "pet_sports", "food", "mission",
                                   "skin",       "interior",   "help",       "rank", "friends",
                                   "notice_btn", "check_open", "side_menu"};
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        test::TempFolder data;
        make_returning_player(data, language);
        for (const char* opener : openers) {
            SCOPED_TRACE(opener);
            // From the boot, as a player starts: the room opens under its title, which a tap takes away.
            app::GameHost host(game_options(data, "", language));
            app::CommandRunner runner(host);
            run_commands(runner, {"wait 2", "tap title", "wait 1"});
            // A window that loads from the backend is drawn once its answers are in.
            run_commands(runner, {std::string("tap ") + opener, "wait 1.5"});
            check_texts_fit(host.engine(), fonts);
            check_labels_are_words(host.engine());
            check_nothing_stands_in(host.engine());
        }
    }
}
