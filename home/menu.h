#pragma once
// menu: the home room's hub. Every button of the room and every tappable room object lands here, most of
// them in on_btn, which acts by the pressed object's name (see menu_on_btn.cpp for the table). Every frame
// it shows a tap burst where the screen is touched and answers the back key by closing the topmost open
// window, down to the exit dialog. It restores the settings icons and the music when the room starts,
// lets leaves fall over the room and pulses pressed buttons.
//
// The pets, the shop, the ads and the results of the mini-games and races reach the live hub through
// scrip.
#include <array>
#include <cstddef>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"
#include "pets/PetKind.h"

namespace engine {
class Image;
class Scrollbar;
class Text;
}  // namespace engine

// The entries of menu::main_group, the hub's main controls: each pet's card, bath and walk buttons (hidden
// while that pet is not the player's) and the shared ones between them.
namespace main_control {
enum : size_t {
    dog_card,
    dog_shower,
    food,
    game,
    dog_take_a_walk,
    pet_sports,
    setting,
    cat_card,
    cat_shower,
    cat_take_a_walk,
    count
};
}  // namespace main_control

class menu : public engine::Component {
  public:
    // The live hub, none once the room is gone.
    static inline menu* scrip = nullptr;
    // The coin-payout sound of the last hub: the rewards of the mini-games and races play it after the
    // room itself has gone.
    static inline engine::AudioClip last_cash;

    // Scene fields.
    engine::GameObject* training_G = nullptr;    // the dog's trick buttons
    engine::GameObject* ad_alram_win = nullptr;  // the ad-skip prompt
    engine::Text* dog_sport_num = nullptr;
    engine::Text* cat_sport_num = nullptr;
    engine::GameObject* cat_touch_g = nullptr;  // buttons beside a tapped pet
    engine::GameObject* dog_touch_g = nullptr;
    engine::GameObject* canvas = nullptr;
    float canvas_scale = 1;  // pixels per canvas unit, from the screen when the room starts
    engine::GameObject* reset_win = nullptr;
    engine::GameObject* ui_bar = nullptr;
    engine::Image* ui = nullptr;
    std::array<engine::Sprite, 2> ui_sp;
    engine::Image* effect = nullptr;
    std::array<engine::Sprite, 2> effect_sp;
    engine::GameObject* side_menubar = nullptr;
    engine::Image* camera_img = nullptr;
    std::array<engine::Sprite, 2> camera_sp;
    engine::Scrollbar* scrollbar_menu = nullptr;
    std::array<engine::Sprite, 2> sound_sp;  // music rows: not chosen, chosen
    std::array<engine::Image*, 5> sound_img{};
    engine::GameObject* title_win = nullptr;
    engine::GameObject* help_sports_win = nullptr;
    engine::GameObject* sports_win = nullptr;
    engine::GameObject* ad_position = nullptr;
    engine::GameObject* ad_no_position = nullptr;
    engine::GameObject* ad_win = nullptr;
    engine::GameObject* dog_adopt = nullptr;
    engine::GameObject* cat_adopt = nullptr;
    engine::GameObject* pet_pa = nullptr;
    engine::GameObject* shower_pa = nullptr;
    engine::GameObject* menu_win = nullptr;
    engine::GameObject* background_win = nullptr;
    engine::GameObject* choice_win = nullptr;
    engine::GameObject* mission_win = nullptr;
    engine::RoutineHandle btn_ani;
    engine::GameObject* cat_fishing = nullptr;
    engine::GameObject* fishing_item = nullptr;
    engine::GameObject* fishing_win = nullptr;
    engine::Image* fishing_fill = nullptr;
    engine::GameObject* coupon_icon = nullptr;
    engine::GameObject* setting_win = nullptr;
    std::array<engine::GameObject*, 2> bgm{};    // shown while music is on, while it is off
    std::array<engine::GameObject*, 2> sound{};  // the same for sound
    engine::GameObject* star = nullptr;          // the dog's root object in the room
    engine::GameObject* star_cat = nullptr;
    engine::GameObject* dark_win = nullptr;             // the night overlay while the pets sleep
    std::array<engine::GameObject*, 5> shower_group{};  // the bath; entry 0 tells whether one runs
    std::array<engine::GameObject*, main_control::count> main_group{};  // by main_control
    engine::GameObject* food = nullptr;                                 // the bag window
    engine::GameObject* game = nullptr;                                 // the mini-game panel
    engine::AudioClip cash;
    engine::AudioClip btn_sound;
    engine::AudioClip turn_off_sound;
    std::array<engine::AudioClip, 5> back_bgm;  // "background_0" ... "background_4"
    engine::AudioClip sleep_bgm;                // "sleep_back"
    float temp_shower = 0;                      // the bathed pet's cleanliness when its bath began
    PetKind bath_pet = PetKind::dog;            // the pet in the bath
    engine::GameObject* temp_btn = nullptr;
    float temp_y = 0;
    bool move_ad_top = false;

    // Button handlers.
    void on_btn(engine::GameObject& btn);
    void choice_btn(engine::GameObject& btn);
    void choice_btn_pet(const std::string& pet);
    // A pet button of the choice popup: the choice, then the chosen pet's own button for the buttons
    // that have one per pet ("take_a_walk", "shower").
    void choice_pet_button(const std::string& pet);
    void mission_click(engine::GameObject& btn);
    void training();
    void touch_back();
    void exit_ad_win();
    void view_ad();
    void use_adskip();
    void select_sound(engine::GameObject& obj);

    engine::Routine button_ani(engine::GameObject& btn);
    engine::Routine falling_ani();

    // The click of the hub, and the pulse of `btn` unless one runs.
    void click() const;
    void pulse(engine::GameObject* btn);

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // The bath of a pet: its button, and the way out by the bath's button (`pressed`) or the back key
    // (none).
    void enter_bath(PetKind kind, engine::GameObject& btn);
    void leave_bath(engine::GameObject* pressed);
    // The online race of a pet: ten a day, then one more for each rewarded video.
    void race(PetKind kind);
    // Withdraws the account and wipes the profile for a fresh start.
    void reset_account();

  private:
    void show_tap_burst();
    void back_key();
    void play_room_music() const;
    void stop_room_music() const;
};
