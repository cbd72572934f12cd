// Every registered scene, and every window the platform opens over them, opened in each language the
// game ships, draws its texts whole: some face has every letter (no empty boxes), each text's lines fit
// the box it is laid out in with its words whole and no markup left in it, and no label shows a name
// meant for the code: an object's or a sprite's. Nothing runs into anything the layout does not lay it
// on, nor off the screen, nor under the banner, and nothing stands in for missing content: no stand-in
// picture or mark, no empty window, no text field without a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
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
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/ads/FakeAds.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAds.h"
#include "platform/consent/ConsentForm.h"
#include "platform/signin/SignInWindow.h"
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
// A label keeps this far inside the button it sits on, across and up and down, clear of its round ends.
constexpr engine::Vec2 label_margin{18, 4};
// What spans the canvas across is the scene's ground (a backdrop, a veil, a bar), not a control on it.
constexpr float canvas_width = 1080;
const engine::Vec2 canvas_min{-540, -960}, canvas_max{540, 960};

float overlap_across(const Placed& a, const Placed& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
}
float overlap_up(const Placed& a, const Placed& b) {
    return std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
}
bool overlap(const Placed& a, const Placed& b) {
    return overlap_across(a, b) > overlap_slack && overlap_up(a, b) > overlap_slack;
}
bool inside(const Placed& inner, engine::Vec2 min, engine::Vec2 max) {
    return inner.min.x >= min.x - slack && inner.min.y >= min.y - slack && inner.max.x <= max.x + slack &&
           inner.max.y <= max.y + slack;
}
bool empty(const Placed& p) { return p.max.x <= p.min.x || p.max.y <= p.min.y; }
bool spans_canvas(const Placed& p) { return p.max.x - p.min.x >= canvas_width - slack; }

// Markup the renderer draws is taken out of the text it is given; a tag left in it would show as written.
bool holds_tag(const std::string& text) {
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        size_t at = open + 1;
        if (at < text.size() && text[at] == '/') ++at;
        const size_t name_begin = at;
        while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
        if (at == name_begin) continue;
        const size_t close = text.find('>', at);
        if (close != std::string::npos && text.find('<', at) > close) return true;
    }
    return false;
}

// What play puts in place stands where it was put, over another, at the screen's edge or under the
// banner: the room's furniture and pets where the player moved them, the walk's dig spots where the draw
// put them, the car chase's cars, stars and clouds on the field that scrolls under the screen, the poo
// dodge's poos and coins falling past the dog to the floor under the screen. The piece play moved (a pet
// with the buttons and labels that ride on it) is laid out in itself, though.
const engine::GameObject* piece_in_play(const engine::GameObject& o) {
    const bool falls_past_the_dog = o.name().starts_with("poo_") || o.name().starts_with("coin_");
    if (falls_past_the_dog && o.parent() && o.parent()->name() == "Play_group") return &o;
    for (const engine::GameObject* at = &o; at->parent(); at = at->parent()) {
        const std::string& holder = at->parent()->name();
        if (holder == "room" || holder == "place_easy" || holder == "field") return at;
    }
    return nullptr;
}

// Whether play, not the layout, decides where two objects stand against each other.
bool apart_in_play(const engine::GameObject& a, const engine::GameObject& b) {
    const engine::GameObject *piece_a = piece_in_play(a), *piece_b = piece_in_play(b);
    return (piece_a || piece_b) && piece_a != piece_b;
}

// Whether a part is drawn as part of another: the object itself or one below it.
bool on(const engine::GameObject& part, const engine::GameObject& whole) {
    return &part == &whole || part.is_descendant_of(whole);
}

// A button's label: its own text or a text right on it (a badge's mark sits on the badge instead).
bool labels(const engine::GameObject& text, const engine::GameObject& button) {
    return &text == &button || text.parent() == &button;
}

const engine::GameObject& object_of(const engine::DrawCommand& c) {
    return static_cast<const engine::Graphic*>(c.source)->game_object();
}

// A control the player taps: a button's own picture (a veil over the whole screen is no control).
struct Control {
    Placed place;
    const engine::GameObject* object;
};

// Where a banner ad stands over the scene, when one shows.
struct BannerStrip {
    engine::Vec2 min, max;
};

// Each text shown fits its box with its words whole and shows no markup; no two shown texts run into
// each other; no two buttons lie over each other, nor a text over a button it is not on; a button's
// label keeps clear of its edges; no text or button runs off the screen; nothing but the scene's ground
// lies under a banner.
void check_texts_fit(engine::Engine& engine, engine::FontLibrary& fonts,
                     std::optional<BannerStrip> banner = std::nullopt) {
    const engine::DrawList list = engine::build_draw_list(engine);
    std::vector<Placed> placed;
    std::vector<const engine::GameObject*> text_objects;
    std::vector<Control> controls;
    auto under_banner = [&](const Placed& p) {
        return banner && !spans_canvas(p) && overlap(p, {banner->min, banner->max, "", ""});
    };
    for (const engine::DrawCommand& c : list.commands()) {
        if (c.kind == engine::DrawCommand::Kind::image && c.color.a >= opaque) {
            // A panel drawn over texts and buttons hides them: a popup over the room is no overlap.
            const Placed cover = placed_rectangle(c);
            std::vector<size_t> hidden;
            for (size_t i = 0; i < placed.size(); ++i) {
                if (overlap(placed[i], cover) && !on(object_of(c), *text_objects[i])) hidden.push_back(i);
            }
            for (size_t k = hidden.size(); k-- > 0;) {
                placed.erase(placed.begin() + static_cast<long>(hidden[k]));
                text_objects.erase(text_objects.begin() + static_cast<long>(hidden[k]));
            }
            std::erase_if(controls, [&](const Control& b) {
                return overlap(b.place, cover) && !on(object_of(c), *b.object);
            });
        }
        if (c.kind == engine::DrawCommand::Kind::image && c.color.a > 0 && !empty(placed_rectangle(c))) {
            const engine::GameObject& o = object_of(c);
            Placed p = placed_rectangle(c);
            p.name = o.name();
            // A round button is drawn in pieces; as a control it is its whole rectangle.
            engine::DrawCommand whole = c;
            whole.transform = o.world_transform();
            whole.rect_min = o.rect_min();
            whole.rect_max = o.rect_max();
            const Placed button_place = placed_rectangle(whole);
            EXPECT_FALSE(under_banner(p) && !piece_in_play(o)) << p.name << " lies under the banner";
            const bool seen = std::any_of(controls.begin(), controls.end(),
                                          [&](const Control& b) { return b.object == &o; });
            if (o.get_component<engine::Button>() && !spans_canvas(button_place) && !seen) {
                EXPECT_TRUE(piece_in_play(o) || inside(button_place, canvas_min, canvas_max))
                    << p.name << ": a button runs off the screen (" << button_place.min.x << ","
                    << button_place.min.y << " " << button_place.max.x << "," << button_place.max.y << ")";
                for (const Control& other : controls) {
                    if (on(o, *other.object) || on(*other.object, o) || apart_in_play(o, *other.object))
                        continue;
                    EXPECT_FALSE(overlap(button_place, other.place))
                        << p.name << " lies over the button " << other.object->name();
                }
                for (size_t i = 0; i < placed.size(); ++i) {
                    EXPECT_TRUE(on(*text_objects[i], o) || apart_in_play(o, *text_objects[i]) ||
                                !overlap(button_place, placed[i]))
                        << p.name << " lies over " << placed[i].name << ": \"" << placed[i].text << "\"";
                }
                controls.push_back({button_place, &o});
            }
        }
        if (c.kind != engine::DrawCommand::Kind::text || c.text.empty() || c.color.a <= 0) continue;
        const float k = std::abs(c.transform.scale().y);
        if (std::lround(c.font_size * k) < 1) continue;
        const engine::TextMeasure m = engine::measure_text(fonts, engine::text_request(c, k));
        const float width = (c.rect_max.x - c.rect_min.x) * k, height = (c.rect_max.y - c.rect_min.y) * k;
        const engine::GameObject& o = object_of(c);
        const std::string name = o.name();
        EXPECT_TRUE(m.every_letter_drawn) << name << ": a letter no face has in \"" << c.text << "\"";
        EXPECT_TRUE(m.every_word_whole) << name << ": a line of \"" << c.text << "\" breaks a word";
        EXPECT_FALSE(holds_tag(c.text)) << name << ": \"" << c.text << "\" shows its markup";
        EXPECT_LE(m.box_width, width + slack) << name << ": \"" << c.text << "\" is wider than its box";
        EXPECT_LE(m.box_height, height + slack) << name << ": \"" << c.text << "\" is taller than its box";
        Placed p = placed_lines(c, m, k);
        p.name = name;
        // A row scrolled out of its list's view shows nothing; one at the view's edge shows in part.
        if (empty(p)) continue;
        engine::DrawCommand unclipped = c;
        unclipped.clip.reset();
        const bool cut = c.clip && !inside(placed_lines(unclipped, m, k), p.min, p.max);
        EXPECT_FALSE(under_banner(p)) << name << ": \"" << c.text << "\" lies under the banner";
        EXPECT_TRUE(inside(p, canvas_min, canvas_max))
            << name << ": \"" << c.text << "\" runs off the screen";
        for (const Control& button : controls) {
            if (apart_in_play(o, *button.object)) continue;
            if (!on(o, *button.object)) {
                // A label laid on a button whole (a price on its buy button) is meant; one across its edge is
                // not.
                EXPECT_TRUE(!overlap(p, button.place) || inside(p, button.place.min, button.place.max))
                    << name << ": \"" << c.text << "\" lies over the button " << button.object->name();
            } else if (!cut && labels(o, *button.object)) {
                EXPECT_TRUE(inside(p, button.place.min + label_margin, button.place.max - label_margin))
                    << name << ": \"" << c.text << "\" touches the edge of its button "
                    << button.object->name() << " (" << p.min.x << "," << p.min.y << " " << p.max.x << ","
                    << p.max.y << " in " << button.place.min.x << "," << button.place.min.y << " "
                    << button.place.max.x << "," << button.place.max.y << ")";
            }
        }
        placed.push_back(p);
        text_objects.push_back(&o);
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

// Whether a flat panel's colour sets it off from the nearest panel under it.
bool stands_out(const engine::Image& panel) {
    for (const engine::GameObject* up = panel.game_object().parent(); up; up = up->parent()) {
        const auto* under = up->get_component<engine::Image>();
        if (!under) continue;
        const engine::Color a = panel.color, b = under->color;
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) >= 0.15f;
    }
    return true;
}

// Nothing on the screen stands in for what is missing: no labelled placeholder card where art belongs,
// no lone "x" or "." where a name, a number or a picture belongs, no solid window panel that holds
// nothing but the button that closes it, and no text field drawn as a bare patch of its window's paper.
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
            if (o.get_component<engine::InputField>()) {
                EXPECT_TRUE(panel && (panel->frame || panel->sprite || stands_out(*panel)))
                    << o.name() << ": a text field without a box of its own";
            }
            // A panel with nothing under it is a surface of the scene's own (a wall, a floor), no window.
            if (panel && panel->enabled() && !panel->sprite && !panel->blank_without_sprite &&
                panel->color.a >= opaque && o.size().x >= panel_side && o.size().y >= panel_side &&
                !o.children().empty()) {
                EXPECT_TRUE(holds_content(o))
                    << o.name() << ": a panel with nothing on it but its close button";
            }
            return true;
        });
    }
}

// The banner the scene shows, from the ads the game was given.
std::optional<BannerStrip> banner_of(app::GameHost& host) {
    const auto& banner = host.platform().fakes()->ads->banner;
    if (!banner.exists || !banner.visible) return std::nullopt;
    if (banner.position == platform::BannerPosition::top)
        return BannerStrip{{canvas_min.x, canvas_max.y - banner.height}, canvas_max};
    return BannerStrip{canvas_min, {canvas_max.x, canvas_min.y + banner.height}};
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
// The first start writes the new player's defaults (a fed and rested dog, that can go for a walk).
void make_returning_player(const test::TempFolder& data, const std::string& language) {
    app::GameHost host(game_options(data, "", language));
    app::CommandRunner runner(host);
    run_commands(runner, {"pref-set int Dog_First 1", "pref-set string Login_type uuid",
                          "pref-set string Nickname Bori", "pref-set int Level 2",
                          "pref-set string daily_check_date 2026-03-01-09-00-00",
                          "pref-set string Dog_mission_date 2026-03-01-09-00-00",
                          "pref-set string Dog_mission multi_run", "pref-set int Dog_mission_num 5"});
}

// From the boot, as a player starts: the room opens under its title, which a tap takes away. The ads
// start once the consent is answered, after the room has started; so the player walks the dog and
// comes home to a room that shows the banner at its top, walks again under the banner at the bottom of
// the screen, and comes home again.
void reach_the_room_under_its_banner(app::GameHost& host, app::CommandRunner& runner,
                                     engine::FontLibrary& fonts) {
    run_commands(runner, {"wait 2", "tap title", "wait 1", "tap dog_take_a_walk", "wait 3", "tap return",
                          "wait 3", "tap dog_take_a_walk", "wait 3"});
    ASSERT_TRUE(banner_of(host));
    check_texts_fit(host.engine(), fonts, banner_of(host));
    run_commands(runner, {"tap return", "wait 3"});
    ASSERT_TRUE(banner_of(host));
}

// Each language's returning player, in a data folder of its own.
template <class Check>
void for_each_returning_player(Check check) {
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        test::TempFolder data;
        make_returning_player(data, language);
        check(data, language);
    }
}

// A returning player's game, started from the boot and taken to the room under its banner; a banner
// height given is the one the ads settings give.
struct GameInTheRoom {
    GameInTheRoom(const test::TempFolder& data, const std::string& language, engine::FontLibrary& fonts,
                  std::optional<float> banner_height = std::nullopt)
        : host(game_options(data, "", language)), runner(host) {
        if (banner_height) host.platform().fakes()->ads->banner.height = *banner_height;
        reach_the_room_under_its_banner(host, runner, fonts);
    }
    app::GameHost host;
    app::CommandRunner runner;
};

// A shown scene's texts fit, read as words and stand in for nothing.
void check_drawn_whole(app::GameHost& host, engine::FontLibrary& fonts) {
    check_texts_fit(host.engine(), fonts, banner_of(host));
    check_labels_are_words(host.engine());
    check_nothing_stands_in(host.engine());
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
            check_drawn_whole(host, fonts);
        }
    }
}

// The shop's windows open only when tapped: each tab is opened as a returning player opens it, from the
// boot, so that the room's banner shows over the shop too.
TEST(LanguageRender, TheShopsTabsAreDrawnWholeInEveryLanguage) {
    engine::FontLibrary fonts;
    for_each_returning_player([&](const test::TempFolder& data, const char* language) {
        GameInTheRoom game(data, language, fonts);
        run_commands(game.runner, {"tap shop"});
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
                run_commands(game.runner, {"tap " + tab, "wait 1"});
                check_drawn_whole(game.host, fonts);
            }
        }
    });
}

// The room's windows and bars open only when tapped: each is opened on its own, as a player opens it.
TEST(LanguageRender, TheRoomsWindowsAreDrawnWholeInEveryLanguage) {
    engine::FontLibrary fonts;
    // The side menu's own tap folds the side buttons away, and the room keeps that: it goes last.
    const char* const openers[] = {
        "setting", "game",      "pet_sports", "food",       "mission",    "skin", "interior", "help", "rank",
        "friends", "cat_adopt", "dog_shower", "notice_btn", "check_open", "star", "side_menu"};
    for_each_returning_player([&](const test::TempFolder& data, const char* language) {
        for (const char* opener : openers) {
            SCOPED_TRACE(opener);
            GameInTheRoom game(data, language, fonts);
            // The friend list shows a request's row.
            if (opener == std::string("friends"))
                run_commands(game.runner,
                             {"backend seed deco_score_board Mimi 800", "backend request Mimi Bori"});
            // A window that loads from the backend is drawn once its answers are in.
            run_commands(game.runner, {std::string("tap ") + opener, "wait 1.5"});
            check_drawn_whole(game.host, fonts);
        }
    });
}

// A mini-game or a race opened from the room moves the banner the room showed to the screen's bottom:
// each is opened as a player opens it, from the room under its banner, and nothing but the scene's
// ground lies under the banner's strip.
TEST(LanguageRender, TheMiniGamesAndRacesKeepClearOfTheBannerInEveryLanguage) {
    engine::FontLibrary fonts;
    // The room's button that opens the panel, the panel's button that opens the scene, and the button of
    // the scene's own menu that starts play, where it has one: the scene is checked at both.
    const char* const roads[][3] = {{"game", "poo_game", ""},
                                    {"game", "card_game", ""},
                                    {"game", "mole_game", ""},
                                    {"game", "3matching", ""},
                                    {"game", "zigzag", "start_btn"},
                                    {"game", "avoid", "start"},
                                    {"game", "left_right", ""},
                                    {"game", "top", "play"},
                                    {"game", "carchase", "playBtn"},
                                    {"game", "airplane", ""},
                                    {"game", "ice", ""},
                                    {"game", "2048", ""},
                                    {"pet_sports", "mult_dog", ""},
                                    {"pet_sports", "cat_sport", ""}};
    for_each_returning_player([&](const test::TempFolder& data, const char* language) {
        {
            // A cat too, for the cat's race.
            app::GameHost host(game_options(data, "", language));
            app::CommandRunner runner(host);
            run_commands(runner, {"pref-set int Cat_First 1", "pref-set string Catname Nabi"});
        }
        // The banner's default height, and a taller one the ads settings can give it.
        for (const float banner_height : {160.0f, 300.0f})
            for (const auto& road : roads) {
                SCOPED_TRACE(std::string(road[1]) + " under a banner of " +
                             std::to_string(int(banner_height)));
                GameInTheRoom game(data, language, fonts, banner_height);
                app::GameHost& host = game.host;
                const std::string room_scene = host.engine().active_scene().name();
                run_commands(game.runner, {std::string("tap ") + road[0], "wait 1",
                                           std::string("tap ") + road[1], "wait 3"});
                ASSERT_NE(host.engine().active_scene().name(), room_scene) << "the scene did not open";
                ASSERT_TRUE(banner_of(host));
                check_drawn_whole(host, fonts);
                if (*road[2] == 0) continue;
                SCOPED_TRACE("in play");
                run_commands(game.runner, {std::string("tap ") + road[2], "wait 1"});
                check_texts_fit(host.engine(), fonts, banner_of(host));
                check_nothing_stands_in(host.engine());
            }
    });
}

// The platform's own windows (the house banner, its full-screen ad, the consent form and the sign-in
// window) speak each language and are drawn whole, in the house's look: each is opened on its own, as
// the game opens it, and closed again.
TEST(LanguageRender, ThePlatformsOwnWindowsAreDrawnWholeInEveryLanguage) {
    engine::FontLibrary fonts;
    struct Window {
        const char* name;
        std::function<void()> open, close;
    };
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        engine::EngineConfig config;
        config.system_language = language;
        engine::Engine e(config);
        platform::LocalAds ads(e, platform::AdSettings{});
        auto press = [&](const char* name) { e.find_any(name)->get_component<engine::Button>()->click(); };
        const Window windows[] = {
            {"banner",
             [&] {
                 ads.create_banner("", platform::BannerPosition::bottom);
                 ads.show_banner();
             },
             [&] { ads.destroy_banner(); }},
            {"interstitial",
             [&] {
                 ads.load(platform::FullScreenAd::interstitial, "", [](bool, const std::string&) {});
                 ads.show(platform::FullScreenAd::interstitial, [](const platform::AdResult&) {});
             },
             [&] { press(platform::HouseAdScreen::close_button_name); }},
            {"consent", [&] { platform::ConsentForm::show(e, language, [](bool) {}); },
             [&] { press(platform::ConsentForm::accept_name); }},
            {"sign-in",
             [&] { platform::SignInWindow::show(e, "google", language, [](std::optional<std::string>) {}); },
             [&] { press(platform::SignInWindow::cancel_name); }}};
        for (const Window& window : windows) {
            SCOPED_TRACE(window.name);
            window.open();
            e.run_frames(2);
            check_texts_fit(e, fonts);
            check_nothing_stands_in(e);
            window.close();
            e.run_frames(2);
        }
    }
}
