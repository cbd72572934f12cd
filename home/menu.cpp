// The hub's life: its creation and start in the room, its per-frame input, the music choice, the pulse
// and the falling leaves.
#include "home/menu.h"

#include <algorithm>
#include <charconv>

#include "core/logo.h"
#include "core/safearea.h"
#include "core/seams/Ads.h"
#include "engine/Engine.h"
#include "engine/render/CanvasView.h"
#include "engine/ui/Image.h"
#include "home/PetProfile.h"
#include "home/Reminder.h"
#include "home/RoomCalls.h"
#include "home/UI.h"
#include "home/seams/RoomPools.h"

namespace {

// The chosen track, kept to the five the room has.
size_t chosen_track() { return static_cast<size_t>(std::clamp<int>(logo::back_sound_select, 0, 4)); }

// Does nothing for an image the scene leaves unset.
void set_sprite(engine::Image* image, const engine::Sprite& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void menu::awake() {
    scrip = this;
    // Copied into a static so that the sound outlives this hub.
    last_cash = cash;
    set_sprite(camera_img, camera_sp[logo::t_camera ? 1 : 0]);
    set_sprite(effect, effect_sp[logo::effect ? 0 : 1]);

    // The title window and the reminder belong to arriving from the "logo" scene; coming back from
    // another scene skips both.
    bool from_boot = std::string(logo::scene) == "logo";
    if (from_boot) schedule_reminder();
    room::set_shown(title_win, from_boot);

    for (const PetProfile* pet : {&PetProfile::cat(), &PetProfile::dog()}) {
        bool owned = pet->owned();
        bool is_cat = pet->kind == PetKind::cat;
        room::set_shown(is_cat ? star_cat : star, owned);
        // A pet the player lacks loses its card, bath and walk buttons, and its adopt button
        // appears instead.
        if (!owned) {
            using namespace main_control;
            static constexpr std::array<size_t, 3> cat_group{cat_card, cat_shower, cat_take_a_walk},
                dog_group{dog_card, dog_shower, dog_take_a_walk};
            for (size_t i : is_cat ? cat_group : dog_group) room::set_shown(main_group[i], false);
            room::set_shown(is_cat ? cat_adopt : dog_adopt, true);
        }
    }
    room::set_shown(coupon_icon, true);

    bool music = logo::bgm;
    room::set_shown(bgm[0], music);
    room::set_shown(bgm[1], !music);
    if (music) play_room_music();
}

void menu::start() {
    if (std::string(logo::baner_video_st) == "false" && std::string(logo::ad_st) == "false" &&
        Ads::has_banner() && ad_position && ad_no_position) {
        Ads::banner_to_top();
        const engine::Vec2 screen = engine::Engine::current().screen_size();
        // Without a usable screen size canvas_scale keeps its earlier value, 1 by default, so the
        // division below still works.
        if (screen.x > 0 && screen.y > 0)
            canvas_scale = engine::CanvasView(static_cast<int>(screen.x), static_cast<int>(screen.y)).scale();
        engine::Vec3 p = ad_position->local_position();
        // The banner is measured in pixels, the layout in canvas units: 150 px at a scale of 1.5
        // moves the position down by 100 units.
        p.y -= Ads::banner_height_px() / canvas_scale;
        ad_position->set_local_position(p);
        // How far ad_no_position lies above the lowered ad_position. With ad_no_position at 800
        // and ad_position lowered from 850 to 750, temp_y is 50 and the safe areas are shifted;
        // lowered only to 820 it is -20 and nothing is shifted.
        temp_y = ad_no_position->local_position().y - p.y;
        if (p.y <= ad_no_position->local_position().y) {
            move_ad_top = true;
            safearea::ad_set_all(temp_y);
        }
    }
    room::set_shown(side_menubar, std::string(logo::side_menu) == "true");
    // Indexing through chosen_track keeps a stored number outside 0 to 4 from reaching past the
    // array.
    if (sound_img[chosen_track()]) sound_img[chosen_track()]->sprite = sound_sp[1];
    bool sound_on = logo::sound;
    room::set_shown(sound[0], sound_on);
    room::set_shown(sound[1], !sound_on);
    bool bar = logo::ui_status;
    room::set_shown(ui_bar, bar);
    set_sprite(ui, ui_sp[bar ? 0 : 1]);
    engine::Engine::current().input().gyro_enabled = true;
    start_routine(falling_ani());
    if (UI::scrip && UI::scrip->food_img) {
        // The bowl never looks less than a quarter full: an amount of 10 gives 0.25 rather than
        // 0.1, while 60 gives 0.6.
        UI::scrip->food_img->fill_amount = std::max(static_cast<float>(logo::food_amount) * 0.01f, 0.25f);
    }
}

void menu::on_destroy() {
    // Leaves the pointer alone if another hub has already registered itself.
    if (scrip == this) scrip = nullptr;
}

void menu::update() {
    show_tap_burst();
    if (engine::Engine::current().input().back_pressed()) back_key();
}

void menu::show_tap_burst() {
    engine::Input& input = engine::Engine::current().input();
    if (!input.pointer_down()) return;
    engine::GameObject* burst = RoomPools::take(&RoomPools::GetPooledObject_touch);
    if (!burst) return;
    engine::Vec2 p = input.pointer_position();
    burst->set_position({p.x, p.y, 100});
    burst->set_active(true);
}

void menu::click() const { room::play(btn_sound); }

void menu::pulse(engine::GameObject* btn) {
    // All buttons share the one handle, so a press during a running pulse gets no pulse of its
    // own.
    if (btn && !btn_ani) btn_ani = start_routine(button_ani(*btn));
}

engine::Routine menu::button_ani(engine::GameObject& btn) { return room::button_pulse(btn, btn_ani); }

void menu::play_room_music() const { room::play(back_bgm[chosen_track()], "bgm", 0.7f, true); }

void menu::stop_room_music() const {
    // Finds the track by the number stored in the setting, so it has to run before that number
    // changes.
    room::stop_sound("background_" + std::to_string(int(logo::back_sound_select)));
}

void menu::select_sound(engine::GameObject& obj) {
    click();
    // Stopped here, while the setting still names the old track.
    stop_room_music();
    // The rows are named "track_0" to "track_4"; anything else keeps the first track.
    constexpr std::string_view row_prefix = "track_";
    const std::string& name = obj.name();
    int track = 0;
    // from_chars leaves track untouched when it finds no number. "track_3" gives 3, and "track_9"
    // is brought down to 4 by the clamp below.
    if (name.starts_with(row_prefix))
        std::from_chars(name.data() + row_prefix.size(), name.data() + name.size(), track);
    logo::back_sound_select = std::clamp(track, 0, 4);
    // Every row goes back to the unchosen sprite first, so only one ends up marked.
    for (engine::Image* row : sound_img) set_sprite(row, sound_sp[0]);
    set_sprite(sound_img[chosen_track()], sound_sp[1]);
    // At night the choice waits for the pets to wake; the night music plays on.
    if (logo::bgm && !room::shown(dark_win)) play_room_music();
}

engine::Routine menu::falling_ani() {
    auto& random = engine::effect_random();
    while (true) {
        for (int leaf = 0; leaf < 2; ++leaf) {
            engine::GameObject* fall = RoomPools::take(&RoomPools::GetPooledObject_fall);
            // An empty pool costs just this leaf; the loop goes on and tries again two seconds
            // later.
            if (!fall) continue;
            fall->set_local_position({static_cast<float>(random.range_int(-500, 1100)), -50, 10});
            if (auto* image = fall->get_component<engine::Image>()) image->set_native_size();
            fall->set_active(true);
        }
        co_await engine::seconds(2.0);
    }
}
