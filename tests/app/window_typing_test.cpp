// A new player in the game's window (SDL's dummy video driver): the mouse clicks the nickname field, the
// keyboard and an input method type into it and Return submits it, through the window's own event
// handling, and the player reaches the room.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "app/driver/ObjectLookup.h"
#include "engine/render/CanvasView.h"
#include "engine/sdl/WindowRenderer.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/temp_folder.h"

namespace {

app::Options options_for(const test::TempFolder& data, bool headless) {
    app::Options options;
    options.headless = headless;
    options.data_dir = data.path();
    options.device_time = engine::DateTime::parse("2026-03-01-10-00-00");
    options.language = "Korean";
    return options;
}

// A player who has adopted the dog and met the day's card and mission, but has no account yet.
void make_new_player(const test::TempFolder& data) {
    app::Options options = options_for(data, true);
    options.first_scene = "driver_test";
    app::GameHost host(options);
    app::CommandRunner runner(host);
    for (const char* command : {"pref-set int Dog_First 1", "pref-set int Ruby 50",
                                "pref-set string daily_check_date 2026-03-01-09-00-00",
                                "pref-set string Dog_mission_date 2026-03-01-09-00-00",
                                "pref-set string Dog_mission multi_run", "pref-set int Dog_mission_num 5"}) {
        ASSERT_NE(runner.run(command).kind, app::Reply::Kind::error) << command;
    }
}

class WindowPlayer {
  public:
    WindowPlayer(engine::WindowRenderer& window, app::GameHost& host) : window_(window), host_(host) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(window_.pump_events(host_.engine()));
            host_.engine().step();
        }
    }

    bool shown(const std::string& name) {
        engine::GameObject* o = app::object_named(host_.engine(), name);
        return o && o->active_in_hierarchy();
    }

    // Whether a click on the object's middle reaches it, and not something drawn over it.
    bool on_top(const std::string& name) {
        engine::GameObject* o = app::object_named(host_.engine(), name);
        if (!o || !o->active_in_hierarchy()) return false;
        for (engine::GameObject* hit = host_.engine().events().raycast(o->world_center()); hit;
             hit = hit->parent()) {
            if (hit == o) return true;
        }
        return false;
    }

    // The left button pressed and released over the object's middle, in window coordinates.
    void click(const std::string& name) {
        ASSERT_TRUE(shown(name)) << name << " is not shown";
        const engine::CanvasView view(window_.pixel_width(), window_.pixel_height());
        const engine::Vec2 at = view.to_pixels(app::object_named(host_.engine(), name)->world_center());
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button.type = type;
            event.button.which = 0;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
            push(event);
            frames(1);
        }
    }

    void key(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.key.type = type;
            event.key.keysym.sym = key;
            push(event);
            frames(1);
        }
    }

    // What the system's text input sends: committed text, or the input method's composition.
    void text(Uint32 type, const char* utf8) {
        SDL_Event event{};
        event.type = type;
        char* into = type == SDL_TEXTINPUT ? event.text.text : event.edit.text;
        std::strncpy(into, utf8, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        push(event);
        frames(1);
    }

    // The object's rectangle in window coordinates.
    engine::WindowArea area_of(const std::string& name) {
        engine::GameObject* o = app::object_named(host_.engine(), name);
        const engine::CanvasView view(window_.pixel_width(), window_.pixel_height());
        const engine::Transform2D world = o->world_transform();
        const engine::Vec2 top_left = view.to_pixels(world.apply({o->rect_min().x, o->rect_max().y}));
        const engine::Vec2 bottom_right = view.to_pixels(world.apply({o->rect_max().x, o->rect_min().y}));
        return {static_cast<int>(std::lround(top_left.x)), static_cast<int>(std::lround(top_left.y)),
                static_cast<int>(std::lround(bottom_right.x - top_left.x)),
                static_cast<int>(std::lround(bottom_right.y - top_left.y))};
    }

    std::string shown_text(const std::string& name) {
        engine::GameObject* o = app::object_named(host_.engine(), name);
        return o ? app::shown_text(*o).value_or("(no text)") : "(no object)";
    }

  private:
    static void push(SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    engine::WindowRenderer& window_;
    app::GameHost& host_;
};

}  // namespace

TEST(WindowTyping, ANewPlayerNamesThemselfWithTheMouseAndKeyboardAndReachesTheRoom) {
    test::TempFolder data;
    make_new_player(data);
    engine::WindowRenderer window({"Fenlowe", 540, 960, false});
    app::GameHost host(options_for(data, false));
    app::CommandRunner runner(host);
    WindowPlayer player(window, host);
    player.frames(100);
    // A desktop game asks for the ads consent first.
    player.click("consent_accept");
    player.frames(20);
    player.click("guest_login");
    player.frames(5);
    ASSERT_TRUE(player.shown("nickname_win"));
    // The first nickname has no way out but a name; Escape asks whether to quit the game, over the window,
    // and the question's cancel leaves the window as it was.
    EXPECT_FALSE(player.shown("nickname_exit"));
    player.key(SDLK_ESCAPE);
    EXPECT_TRUE(player.on_top("alram_close"));
    player.click("alram_close");
    EXPECT_FALSE(player.shown("alram_win"));
    EXPECT_TRUE(player.on_top("nickname_input"));

    // Keys typed before the field is clicked go nowhere; the system's text input is off until then.
    player.text(SDL_TEXTINPUT, "x");
    player.click("nickname_input");
    player.frames(1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The input method's candidates show at the field.
    EXPECT_EQ(window.text_entry_area(), player.area_of("nickname_input"));
    player.text(SDL_TEXTINPUT, "Bori ");
    // Escape while typing ends the edit, and asks nothing: the window and what was typed stay.
    player.key(SDLK_ESCAPE);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_FALSE(player.shown("alram_win"));
    EXPECT_TRUE(player.on_top("nickname_input"));
    EXPECT_EQ(player.shown_text("nickname_input_text"), "Bori ");
    player.click("nickname_input");
    // An input method shows what it composes after the typed text and then commits it.
    player.text(SDL_TEXTEDITING, "ㅁ");
    player.text(SDL_TEXTEDITING, "모");
    EXPECT_EQ(player.shown_text("nickname_input_text"), "Bori 모");
    player.text(SDL_TEXTINPUT, "모");
    player.text(SDL_TEXTINPUT, "모");
    player.key(SDLK_BACKSPACE);
    EXPECT_EQ(player.shown_text("nickname_input_text"), "Bori 모");
    player.key(SDLK_RETURN);
    player.frames(10);

    EXPECT_FALSE(player.shown("nickname_win"));
    EXPECT_EQ(runner.run("pref string Nickname").lines.front(), "Bori 모");
    EXPECT_EQ(player.shown_text("nick_text"), "Bori 모");
    EXPECT_EQ(runner.run("scene").lines.front(), "home");
    // With no field focused the system's text input is off again, so letters are the game's keys.
    EXPECT_FALSE(SDL_IsTextInputActive());

    // The settings' rename takes the keyboard the same way, and its window's X closes it. The login's end
    // opened the day's attendance card over the room.
    player.click("check_close");
    player.click("title");
    player.frames(50);
    player.click("setting");
    player.frames(10);
    player.click("nickname_btn");
    player.frames(5);
    ASSERT_TRUE(player.shown("nickname_exit"));
    player.click("nickname_exit");
    EXPECT_FALSE(player.shown("nickname_win"));
    player.click("nickname_btn");
    player.click("nickname_input");
    player.key(SDLK_ESCAPE);
    EXPECT_FALSE(player.shown("alram_win"));
    ASSERT_TRUE(player.shown("nickname_win"));
    player.click("nickname_input");
    // The field still holds the first name.
    for (int i = 0; i < 6; ++i) player.key(SDLK_BACKSPACE);
    player.text(SDL_TEXTINPUT, "Nabi");
    player.key(SDLK_RETURN);
    player.frames(10);
    EXPECT_FALSE(player.shown("nickname_win"));
    EXPECT_EQ(runner.run("pref string Nickname").lines.front(), "Nabi");
    EXPECT_EQ(runner.run("pref int Ruby").lines.front(), "20");
}
