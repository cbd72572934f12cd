// The boot: every start of the game runs these steps once, in one frame.
#include <charconv>

#include "core/LocalPushManager.h"
#include "core/SceneIndex.h"
#include "core/WalkSpots.h"
#include "core/WornItems.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Image.h"
#include "platform/Services.h"

namespace {

template <size_t N>
void all_not_buy_but_first(std::array<std::string, N>& list, void (*store)()) {
    list.fill("not_buy");
    list[0] = "select";
    store();
}

// Old skin numbers above 99 name skins that now have their own number and grade.
struct SkinMove {
    int old_skin, new_skin, grade;
};

template <size_t N>
void move_skin(ProfileInt& skin, ProfileInt& grade, const std::array<SkinMove, N>& moves) {
    int current = skin;
    if (current <= 99) return;
    for (const SkinMove& m : moves) {
        if (current == m.old_skin) {
            skin = m.new_skin;
            grade = m.grade;
            return;
        }
    }
}

// The names the player typed travel to the backend (the room snapshot, the record) and into the
// reminder notification, which take valid UTF-8 only; a name stored broken (an older game, an edit, a
// record) is repaired where the boot finds it.
void repair_typed_names() {
    for (ProfileText* name : {&logo::dog_name, &logo::cat_name, &logo::nickcname}) {
        const std::string stored = *name;
        if (!engine::is_valid_utf8(stored)) *name = engine::repaired_utf8(stored);
    }
}

}  // namespace

std::optional<int> logo::api_level_of(std::string_view os_text) {
    size_t dash = os_text.find('-');
    if (dash == std::string_view::npos || dash + 3 > os_text.size()) return std::nullopt;
    std::string_view digits = os_text.substr(dash + 1, 2);
    int level = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return level;
}

void logo::awake() {
    engine::Engine& engine = engine::Engine::current();
    language = engine.config().system_language;
    // The salts are part of the store itself, ready before any value is read.
    game_play_num = 0;
    if (std::string(uuid) == "") uuid = std::string(uuid_old);
    multi_mode = "";
    engine.vsync_count = 0;
    LocalPushManager::CancelAllNotifications();
    width = static_cast<int>(engine.screen_size().x);
    height = static_cast<int>(engine.screen_size().y);
    engine.clock().set_time_scale(1.0f);
    scene = "logo";
    if (std::string s = ad_st; s != "false" && s != "true") ad_st = "false";
    if (std::string(baner_video_st) == "") baner_video_st = "false";

    bool first_run = dog_first != 1 && cat_first != 1;
    // The defaults are one change: a first run killed halfway starts over as a first run.
    if (first_run) transaction([&] { first_run_pass(); });
    loading::Loadlevel = first_run ? scene_index::opening : scene_index::home;

    exp_num = 1;
    start_routine(finish());
    multi_event = "";
    if (std::string(side_menu) == "") side_menu = "true";
    migrate_skins();
    repair_typed_names();
    if (EncryptedPlayerPrefs::GetString("achievement_lv") == "") {
        achievement_lv.fill(0);
        achievement_num.fill(0);
        achievement_set();
    }
    if (!update_2) update_2 = true;
}

void logo::migrate_skins() {
    move_skin(dog_skin, dog_grade,
              std::array<SkinMove, 4>{{{100, 3, 300}, {101, 4, 300}, {102, 30, 300}, {200, 31, 1000}}});
    move_skin(cat_skin, cat_grade,
              std::array<SkinMove, 4>{{{100, 3, 300}, {101, 30, 300}, {102, 4, 300}, {200, 31, 1000}}});
}

void logo::first_run_pass() {
    engine::Engine& engine = engine::Engine::current();
    update = true;
    sound = true;
    bgm = true;
    update_2 = true;

    // The notification permission is asked for only on systems that name an API
    // level that needs it; a text without one skips the request.
    if (auto level = api_level_of(engine.config().operating_system)) {
        apiLevel = *level;
        constexpr const char* notifications = "android.permission.POST_NOTIFICATIONS";
        if (apiLevel > 32 && platform::has_services() &&
            !platform::services().permissions->granted(notifications)) {
            platform::services().permissions->request(notifications);
        }
    }

    interior_location_x = default_interior_location_x;
    interior_location_y = default_interior_location_y;
    interior_location_set();

    video_skip = false;
    effect = true;
    big_check = 1;
    skip_status = "not";
    level = 0;
    game_down = false;
    exp = 0;
    t_camera = false;
    last_time = engine.device_clock().now_local().to_text();
    food_amount = 0;
    coin = 3000;
    ruby = 50;
    pet = "dog";
    opening_set = "first";
    ad_st = "false";
    baner_video_st = "false";
    hungry = 0.5f;
    energy = 1.0f;
    feel = 0.5f;
    dirty = 0.1f;
    cat_hungry = 0.5f;
    cat_energy = 1.0f;
    cat_feel = 0.5f;
    cat_dirty = 0.1f;
    help_status = true;
    WalkSpots::dog_num = 5;
    WalkSpots::cat_num = 5;

    all_not_buy_but_first(floor, floor_set);
    all_not_buy_but_first(wall, wall_set);
    all_not_buy_but_first(carpet, carpet_set);
    all_not_buy_but_first(bowl, bowl_set);
    all_not_buy_but_first(toy, toy_set);
    all_not_buy_but_first(cousion, cousion_set);
    all_not_buy_but_first(toilet, toilet_set);
    all_not_buy_but_first(bbok, bbok_set);
    all_not_buy_but_first(clothes, clothes_set);
    all_not_buy_but_first(neck, neck_set);
    all_not_buy_but_first(hat, hat_set);
    all_not_buy_but_first(cat_cousion, cat_cousion_set);
    all_not_buy_but_first(cat_toilet, cat_toilet_set);
    all_not_buy_but_first(scratcher, scratcher_set);
    all_not_buy_but_first(cat_clothes, cat_clothes_set);
    all_not_buy_but_first(cat_neck, cat_neck_set);
    all_not_buy_but_first(cat_hat, cat_hat_set);

    WornItems::clothes_select = WornItems::neck_select = WornItems::hat_select = 0;
    WornItems::cat_clothes_select = WornItems::cat_neck_select = WornItems::cat_hat_select = 0;

    pocket.fill("");
    pocket_num.fill(0);
    pocket[0] = "food_0";
    pocket_num[0] = 3;
    pocket[1] = "biscuit_0";
    pocket_num[1] = 1;
    pocket_set();
    pocket_cash.fill("");
    pocket_cash_num.fill(0);
    pocket_cash_set();

    poo_cat.fill(false);
    poo_.fill(false);
    cat_poo_set();
    poo_set();

    // A first run after a wipe starts the achievements from zero too, so that a
    // reset profile inherits none; the starting coins count as earned.
    achievement_lv.fill(0);
    achievement_num.fill(0);
    achievement_num[1] += 3000;
    achievement_set();

    training.fill(0);
    training_set();
}

engine::Routine logo::button_ani(engine::GameObject& btn) {
    for (float s : {1.1f, 1.2f, 1.1f}) {
        btn.set_local_scale(s);
        co_await engine::seconds(0.07);
    }
    btn.set_local_scale(1.0f);
}

engine::Routine logo::finish() {
    engine::AudioClip clip = engine::audio().clip(logo_sound);
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 0.8f, false);
    if (zelo) {
        start_routine(button_ani(zelo->game_object()));
        zelo->sprite = zelo_sprite[1];
    }
    co_await engine::seconds(0.5);
    if (zelo) zelo->sprite = zelo_sprite[0];
    if (kofi) {
        start_routine(button_ani(kofi->game_object()));
        kofi->sprite = kofi_sprite[3];
    }
    co_await engine::seconds(0.1);
    for (int frame : {2, 3}) {
        if (kofi) kofi->sprite = kofi_sprite[static_cast<size_t>(frame)];
        co_await engine::seconds(0.1);
    }
    if (kofi) kofi->sprite = kofi_sprite[2];
    co_await engine::seconds(0.5);
    load_pocket_cash();
    loading::open(loading::Loadlevel);
}
