// The opening's start, its buttons and the hand-over to the home room.
#include "opening_walk/opening.h"

#include "core/SceneIndex.h"
#include "core/alram.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/seams/Account.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "opening_walk/opening_wording.h"

namespace {

constexpr int coins_short_message = 5;
constexpr int rubies_short_message = 9;
constexpr engine::Color white{1, 1, 1, 1};
constexpr engine::Color black{0, 0, 0, 1};

void show_message(int id) {
    // Without a message window the text is dropped, but the caller's refusal still stands.
    if (alram::current) alram::current->alram_start(id);
}

// The adoption's entry in the backend's game log, sent once the account is signed in.
void log_adoption(int rubies) { Account::game_log("adopt_ruby", {{"cat", rubies}}); }

}  // namespace

void opening::start() {
    auto& engine = engine::Engine::current();
    engine.vsync_count = 0;
    sound_script::PlayAudioClip(background_sound, background_sound.name(), "bgm", 1.0f, true);
    if (date) date->text = engine.device_clock().now_local().date_text();

    // The stored stage picks the routine to start with. Any value other than "first" or "dog"
    // takes the cat's branch.
    const std::string set = logo::opening_set;
    if (set == "first") {
        play_sound(car_sound);
        GetData();
        start_routine(opening_ani_1());
    } else if (set == "dog") {
        logo::pet = "dog";
        if (group_2) group_2->set_active(true);
        GetData();
        start_routine(opening_ani_2());
    } else {
        logo::pet = "cat";
        if (group_2_cat) group_2_cat->set_active(true);
        GetData();
        start_routine(opening_ani_2_cat());
    }

    for (int i = 0; i < opening_wording::text_count; ++i) {
        // A text keeps what it has when there is no wording for it in this language or its slot is
        // unset.
        auto wording = opening_wording::text_for(i, logo::language);
        if (wording && txt_change[static_cast<size_t>(i)])
            txt_change[static_cast<size_t>(i)]->text = *wording;
    }
    change_txt();
    logo::update_2 = true;
}

// Tells the buttons apart by object name, so renaming one in the scene cuts it off, and an unknown
// name does nothing. The adoption runs "dog" or "cat", "adopt", "yes", then "ok"; logo::pet
// carries the choice from the first step to the later ones, and nothing is paid before "ok".
void opening::on_click(engine::GameObject& btn) {
    const std::string& name = btn.name();
    if (name == "click") {
        start_routine(button_ani(btn));
        click = true;
    } else if (name == "dog") {
        play_sound(dog_sad_sound);
        choose(true);
    } else if (name == "cat") {
        play_sound(cat_sound);
        choose(false);
    } else if (name == "adopt") {
        start_routine(button_ani(btn));
        play_sound(button_sound);
        if (choice_win) choice_win->set_active(false);
        // Relies on choose() having set logo::pet; anything but "dog" goes on with the cat.
        if (logo::pet == "dog") {
            if (group_2) group_2->set_active(true);
            start_routine(opening_ani_2());
        } else {
            if (group_2_cat) group_2_cat->set_active(true);
            start_routine(opening_ani_2_cat());
        }
        GetData();
    } else if (name == "yes") {
        start_routine(button_ani(btn));
        play_sound(button_sound);
        // The contract's date is the device's local time and is stored at "yes", before the pet
        // has a name or is paid for.
        std::string now = engine::Engine::current().device_clock().now_local().to_text();
        if (logo::pet == "dog") {
            logo::dog_start_date = now;
        } else {
            logo::cat_start_date = now;
        }
        if (name_win) name_win->set_active(true);
        if (contract_win) contract_win->set_active(false);
    } else if (name == "ok") {
        confirm_name(btn);
    }
}

// Only marks the choice, white for the chosen pet and black for the other, so the player can
// switch as often as they like before "adopt".
void opening::choose(bool dog_chosen) {
    logo::pet = dog_chosen ? "dog" : "cat";
    if (dog_img) dog_img->color = dog_chosen ? white : black;
    if (dog_txt) dog_txt->color = dog_chosen ? white : black;
    if (cat_img) cat_img->color = dog_chosen ? black : white;
    if (cat_txt) cat_txt->color = dog_chosen ? black : white;
}

// The name is looked at before anything is paid: an empty name leaves the window open and the price
// pending, and a balance that no longer covers the price refuses the adoption with the shortfall's
// message, so the price is taken once and never below zero.
void opening::confirm_name(engine::GameObject& btn) {
    start_routine(button_ani(btn));
    play_sound(button_sound);
    // A missing input field counts as an empty name, which ends the confirmation below.
    const std::string name = input ? input->text : "";
    if (name.empty()) return;

    const int ruby_price = logo::temp_ruby;
    const int coin_price = logo::temp_coin;
    // A balance equal to the price is enough: 30 rubies pay a price of 30, 29 do not. Rubies are
    // looked at first, so a player short of both sees only the ruby message.
    if (ruby_price > logo::ruby) {
        show_message(rubies_short_message);
        return;
    }
    if (coin_price > logo::coin) {
        show_message(coins_short_message);
        return;
    }
    // The price and the adopted pet are one change.
    logo::transaction([&] {
        if (ruby_price != 0) logo::ruby -= ruby_price;
        // With the pending price cleared, another "ok" before the scene changes finds 0 and takes
        // nothing more.
        logo::temp_ruby = 0;
        if (coin_price != 0) logo::coin -= coin_price;
        logo::temp_coin = 0;

        if (logo::pet == "dog") {
            logo::dog_first = 1;
            logo::dog_name = name;
        } else {
            logo::cat_first = 1;
            logo::cat_name = name;
        }
    });
    // Comes after the transaction, so the balance logged is the one left after paying.
    log_adoption(logo::ruby);
    loading::open(scene_index::home);
}

// Sets the font on the texts that exist at this moment, going through each root object of the
// active scene; a text made later needs another call.
void opening::change_txt() {
    const std::string& font = logo::language == "Japanese" ? japan_font : basic_font;
    for (engine::GameObject* root : GetSceneRootObjects()) {
        for (engine::Text* text : root->get_components_in_children<engine::Text>(true)) text->font = font;
    }
}

std::vector<engine::GameObject*> opening::GetSceneRootObjects() const {
    return engine::Engine::current().active_scene().root_objects();
}

void opening::play_sound(const engine::AudioClip& clip) const {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1.0f, false);
}

void opening::stop_sound(const engine::AudioClip& clip) const {
    // Finds the sound by its clip's name, so it depends on the playing object being named after
    // the clip; if none is found, nothing happens.
    if (engine::GameObject* playing = engine::find(clip.name())) engine::destroy(*playing);
}

void opening::show_frame(engine::Image& image, const engine::Sprite& frame) {
    image.sprite = frame;
    // Must follow the new sprite, since the size is taken from the one the image holds.
    image.set_native_size();
}
