// The hub's dispatcher: what each room button does, by the pressed object's name. A refusal shows its
// message and changes nothing else; the checks run in the order the rows give.
#include <algorithm>
#include <functional>
#include <map>

#include "core/SceneIndex.h"
#include "core/in_language.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Ads.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "home/Interior.h"
#include "home/PetProfile.h"
#include "home/RoomCalls.h"
#include "home/RoomDevice.h"
#include "home/RoomLinks.h"
#include "home/RoomPets.h"
#include "home/SystemDialog.h"
#include "home/grade_ani.h"
#include "home/menu.h"
#include "home/seams/RoomShop.h"
#include "home/skin_change.h"
#include "pets/Dog.h"
#include "pets/Pet.h"
#include "pets/cat.h"
#include "pets/fishing.h"
#include "pets/pet_touch.h"
#include "platform/backend/Backend.h"

namespace {

using engine::GameObject;

// Message numbers of the refusals.
constexpr int busy = 0, not_sleepy = 1, clean_enough = 3, tired = 4, full = 11, bowl_empty = 12,
              other_pet_busy = 21, no_dog = 22, no_cat = 23, hungry = 25, played_enough = 42;

// One button's entry: the action, and whether the edit mode blocks it.
struct Row {
    bool room_object;  // does nothing while the edit mode is open
    std::function<void(menu&, GameObject&)> act;
};

// The edit mode counts as open while the interior window shows; with no interior there is none.
bool edit_mode_open() { return Interior::script && room::shown(Interior::script->win); }

// A play on a room toy: the pet must be idle and not yet happy enough.
void play_with(PetKind kind, const std::function<engine::Routine(Pet&)>& action) {
    // The action comes in as a function and is called only once the checks have passed, so a
    // refusal never creates a routine. A moving pet is reported busy before its mood is looked at.
    // At a feel of 0.8 or more it has played enough; below that, a pet in a status other than
    // "basic" gets no message.
    Pet* pet = room_pets::pet(kind);
    if (!pet) return;
    float feel = PetProfile::of(kind).feel;
    if (pet->move) {
        room::show_message(busy);
    } else if (room_pets::status(kind) == "basic" && feel < 0.8f) {
        pet->start_action(action(*pet));
    } else if (feel >= 0.8f) {
        room::show_message(played_enough);
    }
}

void ball(menu&, GameObject&) {
    PetKind kind = room_pets::current();
    // The pets share the ball, so it is refused while the other one has it. The play itself goes
    // to the pet in focus.
    if (room_pets::status(room_pets::other(kind)) == "ball") {
        room::show_message(other_pet_busy);
        return;
    }
    play_with(kind, [](Pet& p) { return p.ball_ani(); });
}

void bowl(menu& hub, GameObject&) {
    hub.click();
    // The bowl serves the pet in focus. The first obstacle decides the message: the other pet
    // eating, then an empty bowl, then this pet moving, then its being full. A full pet at an
    // empty bowl is thus told that the bowl is empty.
    PetKind kind = room_pets::current();
    Pet* pet = room_pets::pet(kind);
    float hunger = PetProfile::of(kind).hungry;
    if (room_pets::status(room_pets::other(kind)) == "eat") {
        room::show_message(other_pet_busy);
    } else if (logo::food_amount < 1) {
        room::show_message(bowl_empty);
    } else if (!pet) {
        return;
    } else if (pet->move) {
        room::show_message(busy);
    } else if (room_pets::status(kind) == "basic" && hunger < 0.8f) {
        // Hunger counts upwards to full: 0.79 still eats, 0.8 is refused.
        pet->start_action(pet->eat_ani());
    } else if (hunger >= 0.8f) {
        room::show_message(full);
    }
}

// The cushion wakes a sleeping pet and lays a tired idle one down.
void cushion(menu& hub, PetKind kind) {
    Pet* pet = room_pets::pet(kind);
    if (!pet) return;
    // Sleep is tested before the general busy case, because a sleeping pet is not "basic" either
    // and would otherwise be refused instead of woken.
    std::string status = room_pets::status(kind);
    if (status == "sleep") {
        room::play(hub.turn_off_sound);
        pet->stop_move();
        pet->start_action(pet->stretching_ani());
    } else if (status != "basic") {
        room::show_message(busy);
    } else if (PetProfile::of(kind).energy < 0.8f) {
        // Reached only by a pet in "basic" with energy under 0.8; at 0.8 or above it is not
        // sleepy.
        room::play(hub.turn_off_sound);
        pet->start_action(pet->sleep_ani("start"));
    } else {
        room::show_message(not_sleepy);
    }
}

// A tap on the pet itself: its buttons open or close, and the pet reacts.
void tap_pet(menu& hub, PetKind kind) {
    // on_btn leaves this pet's group untouched for its own tap, so the state read here is the one
    // from before the press and the tap works as a toggle.
    GameObject* group = kind == PetKind::dog ? hub.dog_touch_g : hub.cat_touch_g;
    if (room::shown(group)) {
        room::set_shown(group, false);
        // The trick buttons close along with the group. Opening is held back while the shop
        // previews an item, though the pet still reacts to the tap below.
        room::set_shown(hub.training_G, false);
    } else if (!RoomShop::previewing()) {
        room::set_shown(group, true);
    }
    if (Pet* pet = room_pets::pet(kind)) pet->tap();
}

void petting(menu& hub, PetKind kind) {
    hub.click();
    // The tapped pet becomes the current one before the petting window opens.
    logo::pet = kind == PetKind::dog ? "dog" : "cat";
    if (pet_touch::scrip) pet_touch::scrip->open(kind);
}

// The play sits on the cat figure of its window, which wakes only once the window has been shown.
fishing* teaser_play(menu& hub) {
    // Looked up at each use, and null if the figure or its component is missing; callers check for
    // that.
    return hub.cat_fishing ? hub.cat_fishing->get_component<fishing>() : nullptr;
}

void teaser(menu& hub, GameObject& btn) {
    hub.pulse(&btn);
    // The teaser is a cat's game, so a player without a cat gets a message and the window stays
    // shut.
    if (!PetProfile::cat().owned()) {
        room::show_message(no_cat);
        return;
    }
    hub.click();
    if (fishing* play = teaser_play(hub)) play->open();
}

void walk(menu& hub, GameObject& btn, PetKind kind) {
    hub.pulse(&btn);
    hub.click();
    const PetProfile& needs = PetProfile::of(kind);
    // Both limits include the value itself: 0.1 is refused, 0.11 goes. A pet that is both tired
    // and hungry hears only about being tired.
    if (needs.energy <= 0.1f) {
        room::show_message(tired);
    } else if (needs.hungry <= 0.1f) {
        room::show_message(hungry);
    } else {
        logo::pet = needs.label;
        // The chosen pet and the time are stored before the scene changes.
        logo::last_time = room::now_text();
        loading::open(scene_index::walk);
    }
}

void race_tickets(menu& hub, GameObject&) {
    std::string prefix(in_language("오늘 입장 가능 횟수 : ", "今日入場可能回数：", "Today play ticket : "));
    // Counts down from ten and stops at zero: 3 races played leave 7, and 12, possible through the
    // extra races, leave 0 rather than -2.
    auto left = [](int played) { return std::to_string(std::max(0, 10 - played)); };
    if (hub.dog_sport_num) hub.dog_sport_num->text = prefix + left(logo::day_dog_sport);
    if (hub.cat_sport_num) hub.cat_sport_num->text = prefix + left(logo::day_cat_sport);
    hub.click();
    hub.pulse(hub.sports_win);
    room::set_shown(hub.sports_win, true);
    Ads::request_banner();
}

// The close buttons of the bag ("close_menu"), the mini-game panel ("game_close") and the race panel
// ("sports_close") each close all three.
void close_menus(menu& h, GameObject&) {
    h.click();
    // Hides whichever of the three is open, so one handler can serve all three buttons.
    for (GameObject* panel : {h.sports_win, h.game, h.food}) room::set_shown(panel, false);
    Ads::release_banner();
}

// Common to the panels that show, pulse and click alike; banner asks for an ad beneath them, which
// closing has to release.
void open_panel(menu& hub, GameObject* panel, bool banner) {
    if (banner) Ads::request_banner();
    room::set_shown(panel, true);
    hub.pulse(panel);
    hub.click();
}

void toggle_effects(menu& hub, GameObject&) {
    hub.click();
    bool on = !logo::effect;
    logo::effect = on;
    if (hub.effect) hub.effect->sprite = hub.effect_sp[on ? 0 : 1];
    // Switching off needs no more than the setting: each sparkle loop reads it at its next round,
    // hides its sparkles and ends.
    if (!on) return;
    // Those ended loops have to be started again. If the setting goes off and on again before a
    // loop's next round, that loop is still running and sparkle() leaves it be.
    if (logo::dog_grade >= 300) grade_ani::sparkle(grade_ani::scrip_dog);
    if (logo::cat_grade >= 300) grade_ani::sparkle(grade_ani::scrip_cat);
}

// The paired on/off buttons of the sound and the music: `pair` [0] shows while on, [1] while off.
void show_pair(const std::array<GameObject*, 2>& pair, bool on) {
    room::set_shown(pair[0], on);
    room::set_shown(pair[1], !on);
}

// The button is found by name, and pulse ignores a null result.
void pulse_named(menu& hub, const char* name) { hub.pulse(engine::Engine::current().find_any(name)); }

// on is the state to switch to, not the button pressed: "sound_on" is the button seen while sound
// is on, so its row passes false.
void sound_switch(menu& hub, bool on) {
    show_pair(hub.sound, on);
    pulse_named(hub, on ? "sound_on" : "sound_off");
    // The press that switches the sound off is still heard; the one that switches it on after.
    if (!on) hub.click();
    // Stored between the two possible clicks, which is what makes both directions audible.
    logo::sound = on;
    if (on) {
        hub.click();
        return;
    }
    // Every looping sound stops with the setting, the sleep breathing among them.
    room::stop_looping_sounds();
}

// As with the sound, on is the new state.
void music_switch(menu& hub, bool on) {
    show_pair(hub.bgm, on);
    pulse_named(hub, on ? "back_sound_on" : "back_sound_off");
    if (!on) {
        hub.click();
        logo::bgm = false;
        // Either the room track or the night track may be playing, so both are stopped by name.
        room::stop_sound("background_" + std::to_string(int(logo::back_sound_select)));
        room::stop_sound("sleep_back");
        return;
    }
    logo::bgm = true;
    hub.click();
    // With the pets asleep the night track starts instead of the room's, and more quietly, at 0.4
    // against 0.7.
    if (room::shown(hub.dark_win)) {
        room::play(hub.sleep_bgm, "bgm", 0.4f, true);
    } else {
        // The clamp matches chosen_track in menu.cpp and keeps the index within the five tracks.
        room::play(hub.back_bgm[static_cast<size_t>(std::clamp<int>(logo::back_sound_select, 0, 4))], "bgm",
                   0.7f, true);
    }
}

void flip_text_flag(ProfileText& flag, GameObject* shown_when_true) {
    // The flag is stored as text, and whatever is not exactly "true" counts as off: "false"
    // becomes "true", and the object is shown.
    bool now_true = std::string(flag) != "true";
    flag = now_true ? "true" : "false";
    room::set_shown(shown_when_true, now_true);
}

const std::map<std::string, Row, std::less<>>& rows() {
    // Built at the first press and kept. The keys are the names of scene objects, so renaming an
    // object in the scene cuts it off from its action.
    static const std::map<std::string, Row, std::less<>> table = {
        {"ball", {true, ball}},
        {"toy_bbok",
         {true,
          [](menu&, GameObject&) {
              // The cast relies on the pet registered under PetKind::dog being a Dog.
              play_with(PetKind::dog, [](Pet& p) { return static_cast<Dog&>(p).bbok_ani(); });
          }}},
        {"scratcher",
         {true,
          [](menu&, GameObject&) {
              // Likewise, the pet under PetKind::cat has to be a cat.
              play_with(PetKind::cat, [](Pet& p) { return static_cast<cat&>(p).scratcher_ani(); });
          }}},
        {"bowl_food", {true, bowl}},
        {"cusion", {true, [](menu& h, GameObject&) { cushion(h, PetKind::dog); }}},
        {"cusion_cat", {true, [](menu& h, GameObject&) { cushion(h, PetKind::cat); }}},
        {"Dog", {false, [](menu& h, GameObject&) { tap_pet(h, PetKind::dog); }}},
        {"Cat", {false, [](menu& h, GameObject&) { tap_pet(h, PetKind::cat); }}},
        {"dog_touch_btn", {false, [](menu& h, GameObject&) { petting(h, PetKind::dog); }}},
        {"cat_touch_btn", {false, [](menu& h, GameObject&) { petting(h, PetKind::cat); }}},
        {"fishing", {false, teaser}},
        {"fishing_exit",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              if (fishing* play = teaser_play(h)) play->close();
          }}},
        {"dog_shower", {true, [](menu& h, GameObject& b) { h.enter_bath(PetKind::dog, b); }}},
        {"cat_shower", {true, [](menu& h, GameObject& b) { h.enter_bath(PetKind::cat, b); }}},
        {"shower_out", {false, [](menu& h, GameObject& b) { h.leave_bath(&b); }}},
        {"dog_take_a_walk", {false, [](menu& h, GameObject& b) { walk(h, b, PetKind::dog); }}},
        {"cat_take_a_walk", {false, [](menu& h, GameObject& b) { walk(h, b, PetKind::cat); }}},
        {"mult_dog", {false, [](menu& h, GameObject&) { h.race(PetKind::dog); }}},
        {"cat_sport", {false, [](menu& h, GameObject&) { h.race(PetKind::cat); }}},
        {"pet_sports", {false, race_tickets}},
        {"help_sports",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              h.pulse(h.help_sports_win);
              room::set_shown(h.help_sports_win, true);
          }}},
        {"exit_help_sports",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              room::set_shown(h.help_sports_win, false);
          }}},
        {"food",
         {false,
          [](menu& h, GameObject&) {
              h.pulse(h.food);
              h.click();
              room::set_shown(h.food, true);
          }}},
        {"game", {false, [](menu& h, GameObject&) { open_panel(h, h.game, true); }}},
        {"skin",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              if (skin_change::scrip) skin_change::scrip->open_win();
          }}},
        {"setting", {false, [](menu& h, GameObject&) { open_panel(h, h.setting_win, true); }}},
        {"close_setting",
         {false,
          [](menu& h, GameObject& b) {
              h.pulse(&b);
              h.click();
              room::set_shown(h.setting_win, false);
              Ads::release_banner();
          }}},
        {"close_menu", {false, close_menus}},
        {"game_close", {false, close_menus}},
        {"sports_close", {false, close_menus}},
        {"left",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              // 0 and 1 are the two ends of the scrollbar, so each arrow jumps all the way.
              if (h.scrollbar_menu) h.scrollbar_menu->set_value(0);
          }}},
        {"right",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              if (h.scrollbar_menu) h.scrollbar_menu->set_value(1);
          }}},
        {"side_menu",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              // The same flag decides in menu::start whether the side bar is shown, so the choice
              // carries over to the next visit.
              flip_text_flag(logo::side_menu, h.side_menubar);
          }}},
        {"title",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              room::set_shown(h.title_win, false);
          }}},
        {"ui",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              bool on = !logo::ui_status;
              logo::ui_status = on;
              room::set_shown(h.ui_bar, on);
              // Sprite 0 stands for a visible bar, as in menu::start.
              if (h.ui) h.ui->sprite = h.ui_sp[on ? 0 : 1];
          }}},
        {"camera",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              // This setting is reversed: true means the camera is off and picks sprite 1, the
              // same pairing as in awake.
              bool off = !logo::t_camera;
              logo::t_camera = off;
              if (h.camera_img) h.camera_img->sprite = h.camera_sp[off ? 1 : 0];
          }}},
        {"effect", {false, toggle_effects}},
        {"sound_on", {false, [](menu& h, GameObject&) { sound_switch(h, false); }}},
        {"sound_off", {false, [](menu& h, GameObject&) { sound_switch(h, true); }}},
        {"back_sound_on", {false, [](menu& h, GameObject&) { music_switch(h, false); }}},
        {"back_sound_off", {false, [](menu& h, GameObject&) { music_switch(h, true); }}},
        {"quit",
         {false,
          [](menu& h, GameObject&) {
              h.click();
              // The same dialog the back key ends in when no window is open.
              SystemDialog::ask("exit");
          }}},
        {"Privacy", {false, [](menu&, GameObject&) { room_device::open_link(room_links::privacy_page); }}},
        {"reset_win", {false, [](menu& h, GameObject&) { room::set_shown(h.reset_win, true); }}},
        {"reset_close", {false, [](menu& h, GameObject&) { room::set_shown(h.reset_win, false); }}},
        {"reset", {false, [](menu& h, GameObject&) { h.reset_account(); }}},
    };
    return table;
}

}  // namespace

void menu::on_btn(GameObject& btn) {
    const std::string& name = btn.name();
    // Runs before the lookup, so even a press with no row closes the trick buttons and the pets'
    // touch buttons.
    room::set_shown(training_G, false);
    // The tapped pet's own group is spared, since tap_pet has to see whether it was open; hiding
    // it here would make every tap open it again.
    if (name != "Cat") room::set_shown(cat_touch_g, false);
    if (name != "Dog") room::set_shown(dog_touch_g, false);
    auto row = rows().find(name);
    if (row == rows().end()) return;
    // Toys, bowl, cushions and the bath buttons are ignored while the room is being edited; the
    // other buttons keep working.
    if (row->second.room_object && edit_mode_open()) return;
    row->second.act(*this, btn);
}

void menu::race(PetKind kind) {
    const PetProfile& needs = PetProfile::of(kind);
    bool dog = kind == PetKind::dog;
    if (!needs.owned()) {
        room::show_message(dog ? no_dog : no_cat);
        return;
    }
    // Both needs must be at least 0.15, and this applies to the extra races as well as to the
    // daily ones.
    bool fit = needs.energy >= 0.15f && needs.hungry >= 0.15f;
    int played = dog ? logo::day_dog_sport : logo::day_cat_sport;
    // With 9 races played the tenth opens directly; with 10 the press goes on to the video branch.
    if (fit && played < 10) {
        // The race scene is opened last, after the pet, the time and the mode have been stored.
        logo::pet = needs.label;
        logo::last_time = room::now_text();
        click();
        logo::multi_mode = "Multi";
        loading::open(dog ? scene_index::dog_race : scene_index::cat_race);
    } else if (fit) {
        // Past the day's ten races a rewarded video opens one more.
        const char* type = dog ? "ad_dog" : "ad_cat";
        // Without a skip in hand the player is asked first. With one, the type is stored and
        // Ads::rewarded is called straight away, without the question.
        if (logo::ad_skip < 1) {
            SystemDialog::ask(type);
        } else {
            logo::ad_type = type;
            Ads::rewarded();
        }
    } else if (needs.energy < 0.15f) {
        room::show_message(tired);
    } else {
        room::show_message(hungry);
    }
}

void menu::reset_account() {
    // Nothing is deleted offline or before the backend has let the account go.
    if (!network::check()) return;
    backend::Backend* server = backend::current();
    if (!server) return;
    // The answer comes later, perhaps after this hub is gone, so the callback captures nothing and
    // fetches the engine anew.
    server->client().withdraw_account().then([](const backend::Result& withdrawn) {
        if (!withdrawn.is_success()) {
            // 408 is the request timeout status and is shown as being offline. Other failures end
            // without a message, and the local profile stays as it was.
            if (withdrawn.status_code == "408") network::show_offline_message();
            return;
        }
        engine::Engine& engine = engine::Engine::current();
        // The stored data is wiped before "logo" loads, so that scene begins without the old
        // profile's prefs.
        engine.prefs().delete_all();
        engine.scenes().load("logo");
    });
}
