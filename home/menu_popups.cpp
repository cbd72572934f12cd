// The hub's small popups: the pet choice for buttons that act on one pet, the mission window, the dog's
// trick buttons and the ad-skip prompt.
#include "core/BoundedSum.h"
#include "core/buy_effect.h"
#include "core/credit_coins.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "core/seams/Missions.h"
#include "engine/Engine.h"
#include "home/PetProfile.h"
#include "home/RoomCalls.h"
#include "home/RoomPets.h"
#include "home/menu.h"
#include "pets/Pet.h"

namespace {

// The buttons whose pet choice sits over the room's menu rather than over the background.
bool menu_choice(const std::string& name) {
    return name == "take_a_walk" || name == "shower" || name == "skin";
}

// The credited amount and the effect's text both come from this value, so 1500 also yields the
// label "1500Coin".
constexpr int mission_reward = 1500;

}  // namespace

// With both pets owned this opens the choice window at the button. With one pet the choice is
// skipped and that pet is taken at once. With none, only the closing of the touch groups, the
// pulse and the click happen.
void menu::choice_btn(engine::GameObject& btn) {
    const std::string& name = btn.name();
    room::set_shown(training_G, false);
    // A touch group stays open only for the button of its own name, so pressing Cat keeps the
    // cat's group and hides the dog's.
    if (name != "Cat") room::set_shown(cat_touch_g, false);
    if (name != "Dog") room::set_shown(dog_touch_g, false);
    pulse(&btn);
    click();
    bool dog = PetProfile::dog().owned(), cat = PetProfile::cat().owned();
    if (dog && cat) {
        // A second press of the same button closes the window; a different button falls through
        // and takes the open window over.
        if (room::shown(choice_win) && temp_btn == &btn) {
            choice_win->set_active(false);
            return;
        }
        // Remembered before the window check, because choice_btn_pet later replays this very
        // button.
        temp_btn = &btn;
        if (!choice_win) return;
        choice_win->set_active(true);
        choice_win->set_parent(menu_choice(name) ? menu_win : background_win, true);
        choice_win->set_position(btn.position());
    } else if (dog || cat) {
        temp_btn = &btn;
        // As the popup's own buttons do: the walk and the bath go on with the pet's own button.
        choice_pet_button(cat ? "cat" : "dog");
    }
}

void menu::choice_btn_pet(const std::string& pet) {
    click();
    // Set before the replay, so that whatever on_btn starts already finds the chosen pet.
    logo::pet = pet;
    if (temp_btn) on_btn(*temp_btn);
    room::set_shown(choice_win, false);
}

void menu::choice_pet_button(const std::string& pet) {
    // Copied before choice_btn_pet runs on_btn, so that nothing done to temp_btn there can alter
    // the test below.
    std::string pressed = temp_btn ? temp_btn->name() : "";
    choice_btn_pet(pet);
    if (pressed != "take_a_walk" && pressed != "shower") return;
    // For "cat" and "take_a_walk" this looks up "cat_take_a_walk"; if no such object is found,
    // nothing further happens.
    if (engine::GameObject* own = engine::Engine::current().find_any(pet + "_" + pressed)) on_btn(*own);
}

void menu::mission_click(engine::GameObject& btn) {
    click();
    const std::string& name = btn.name();
    if (name == "mission") {
        touch_back();
        pulse(mission_win);
        room::set_shown(mission_win, true);
        Missions::refresh_achievements();
        Ads::request_banner();
    } else if (name == "dog_get" || name == "cat_get") {
        PetKind kind = name == "dog_get" ? PetKind::dog : PetKind::cat;
        logo::transaction([&] {
            (kind == PetKind::dog ? Missions::dog_mission_num : Missions::cat_mission_num) = -1;
            // Only the routine needs the pet to be in the room; without it the coins and the count
            // still go through.
            if (Pet* pet = room_pets::pet(kind)) pet->start_routine(pet->profile("mission"));
            credit_coins(mission_reward);
            add_bounded(logo::achievement_num[11], 1);
            logo::achievement_set();
        });
        if (buy_effect::current) {
            buy_effect::current->effect_start(
                Missions::reward_icon(), std::to_string(mission_reward) + "Coin", "coin", mission_reward);
        }
        // Hidden once paid, so the same reward cannot be pressed again until something shows the
        // button.
        btn.set_active(false);
        room::set_shown(mission_win, false);
    } else if (name == "close") {
        room::set_shown(mission_win, false);
        Ads::release_banner();
    }
}

void menu::training() {
    click();
    room::set_shown(training_G, !room::shown(training_G));
}

void menu::touch_back() {
    for (engine::GameObject* group : {cat_touch_g, training_G, dog_touch_g}) room::set_shown(group, false);
}

void menu::exit_ad_win() {
    click();
    room::set_shown(ad_alram_win, false);
}

void menu::view_ad() {
    room::set_shown(ad_alram_win, false);
    Ads::watch_video();
}

void menu::use_adskip() {
    room::set_shown(ad_alram_win, false);
    // A ticket is spent only where something can pay the reward.
    if (!Ads::scrip) return;
    logo::ad_skip -= 1;
    Ads::pay_reward();
}
