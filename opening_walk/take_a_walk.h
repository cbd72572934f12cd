#pragma once
// take_a_walk: the walk scene. The pet in focus (logo::pet) goes out to dig at search spots for coins
// and rubies. Each pet has up to five spots; a dig spends one, and they come back one per 20 minutes
// of the game clock: caught up when the walk opens, then counted down once a minute while it is open.
// Spots are refilled to five for 50 rubies or a rewarded ad (an ad-skip ticket, or the setting that
// skips videos, refills at once).
//
// The component sits on the pet's image and moves it; the worn-item layers and the dust are the pet's
// children and go with it. It shows the spots in one of two views: the camera view, five spots in the
// 3-D space around a camera the gyroscope turns (found by a ray cast from a tap), or the flat view, a
// seasonal picture scrolled by four arrows with five spot buttons named "0" to "4".
//
// Every button is bound to one handler, which gets the pressed object: Onclick ("effect", "buy_ruby",
// "close", "plus", "video"), help_click ("help", "help_close"), place_setting (the re-scatter
// button), place_click_btn (the flat spots), on_direction / off_direction (press and release of the
// arrows "right", "left", "up", "down"), return_ (leave), and show_ad, use_ad_skip and close_ad_skip of
// the ad-skip window.
//
// The walk's keys are its properties: the spot counts and the falling-leaf switch (WalkSpots), the
// start of each pet's current 20-minute step and the time of its last ad refill.
//
// The component is the scene's face: the fields its builder sets, the handlers its buttons call and the
// routines that move the pet, the drops, the countdowns and the views. Each rule is its own: the spots'
// count and their 20-minute steps (SpotStock), what a dig pays and finds (walk_finds), the views'
// geometry, the spots' scatter and the flat view's scroll (walk_view), and the walk clock's texts
// (walk_clock).
#include <array>
#include <optional>
#include <string>

#include "core/AwayRule.h"
#include "core/ProfileValue.h"
#include "core/WalkSpots.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/sprite/Sprite.h"
#include "opening_walk/SpotStock.h"
#include "opening_walk/WalkPool.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ViewCamera;

class take_a_walk : public engine::Component, public WalkSpots {
  public:
    // The live walk, none between walks; the ad reward dispatch refills through it and the camera view
    // falls back through it.
    static inline take_a_walk* scrip = nullptr;

    // Start of each pet's current 20-minute step; "" before its first.
    static inline ProfileText walk_dog_time{"Walk_dog_time"};
    static inline ProfileText walk_cat_time{"Walk_cat_time"};
    // Time of each pet's last ad refill, the start of its 20-minute ad cooldown; "" before the first.
    static inline ProfileText video_dog_time{"Video_dog_time"};
    static inline ProfileText video_cat_time{"Video_cat_time"};

    engine::GameObject* ad_skip_win = nullptr;
    // Arrows held down.
    bool right = false, left = false, up = false, down = false;
    std::array<engine::Sprite, 4> back_sp;  // flat-view backgrounds, one per season
    engine::GameObject* back_group = nullptr;
    engine::GameObject* direct_group = nullptr;
    engine::RoutineHandle btn_ani;
    engine::Image* clothes = nullptr;
    engine::Image* neck = nullptr;
    engine::Image* hat = nullptr;
    engine::Image* effect_img = nullptr;
    std::array<engine::Sprite, 2> effect_sp;  // [0] effect on, [1] off
    engine::GameObject* help_win = nullptr;
    engine::GameObject* plus_win = nullptr;
    engine::GameObject* video_timer_obj = nullptr;
    engine::Text* video_time_txt = nullptr;
    engine::Text* coin_txt = nullptr;
    engine::Text* ruby_txt = nullptr;
    engine::Text* time_txt = nullptr;
    engine::Text* num_txt = nullptr;
    ViewCamera* camera = nullptr;
    engine::GameObject* dust = nullptr;
    std::array<engine::GameObject*, 5> place{};       // camera-view spots, tagged "item"
    std::array<engine::GameObject*, 5> place_easy{};  // flat-view spot buttons "0" to "4"
    engine::GameObject* coin_icon = nullptr;
    engine::GameObject* ruby_icon = nullptr;
    engine::RoutineHandle sit;
    engine::RoutineHandle digging;
    engine::RoutineHandle time_ani;

    // Pool templates and sizes.
    engine::Prefab PoolObj_coin;
    engine::Prefab PoolObj_cashani;
    engine::Prefab PoolObj_falling;
    engine::GameObject* coin_group = nullptr;
    engine::GameObject* falling_group = nullptr;
    int PoolAmount_falling = 10;
    int PoolAmount_coin = 5;
    int PoolAmount_cashani = 5;
    WalkPool PoolObjs_falling;
    WalkPool PoolObjs_coin;
    WalkPool PoolObjs_cashani;
    engine::GameObject* coin = nullptr;  // the drop taken last
    int name = 0;                        // the spot hit by the last tap
    engine::GameObject* target = nullptr;

    engine::AudioClip btn_sound, dig_1, dig_2, coin_sound, ruby_Get, buy_ruby;

    int check_set = 0;  // re-scatter presses since the set-up or the last flat-view dig
    // Ten whole minutes in the background quit the game.
    AwayRule away;

    void awake() override;
    void update() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

    // Spots and countdowns.
    void place_check(int num);
    engine::Routine timer(std::string tiem);
    engine::Routine video_timer(std::string tiem);
    void place_setting(engine::GameObject& btn);
    engine::Routine button_ani(engine::GameObject& btn);

    // Digging. num is a position in screen pixels.
    void place_click(engine::Vec3 num, int spot);
    void place_click_btn(engine::GameObject& btn);
    engine::Routine digging_ani(engine::Vec3 number);
    engine::Routine cat_digging_ani(engine::Vec3 number);
    engine::Routine coin_move(engine::GameObject& coin_, engine::Vec3 num, engine::GameObject& taget);
    engine::Routine sit_ani();
    engine::Routine cat_sit_ani();
    engine::GameObject* GetPooledObject_coin() { return PoolObjs_coin.take(); }
    engine::GameObject* GetPooledObject_ruby() { return PoolObjs_cashani.take(); }

    // Refills, help and leaving.
    void Onclick(engine::GameObject& btn);
    void close_ad();
    void show_ad();
    void use_ad_skip();
    void close_ad_skip();
    void help_click(engine::GameObject& obj);
    void return_();

    // Views.
    void camera_off();
    engine::Routine shake_ani();
    void on_direction(engine::GameObject& obj);
    void off_direction(engine::GameObject& obj);
    engine::Routine direction();
    engine::Routine falling_ani();
    engine::GameObject* GetPooledObject_falling() { return PoolObjs_falling.take(); }

    // Whether this visit shows the flat view.
    bool flat_view() const { return flat_view_; }

  private:
    bool dog() const;
    SpotStock stock() const;
    ProfileText& video_time() const;
    void write_count() const;
    void catch_up();
    void pop(engine::GameObject& btn);
    void play_sound(const engine::AudioClip& clip) const;
    void dig_at(engine::Vec3 pixels, float energy_cost);
    void credit_find(engine::Vec3 number, float z);
    engine::Vec3 local_of_pixels(engine::Vec3 pixels) const;
    engine::Vec3 pixels_of_canvas(engine::Vec2 canvas) const;

    bool flat_view_ = false;
    engine::RoutineHandle direction_loop_;
};
