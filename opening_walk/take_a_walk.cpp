// The walk's set-up, its search spots and the two countdowns.
#include "opening_walk/take_a_walk.h"

#include "core/BannerClearance.h"
#include "core/ButtonPulse.h"
#include "core/GameClock.h"
#include "core/PetFrame.h"
#include "core/back_check.h"
#include "core/grouped_digits.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "core/seams/HouseAd.h"
#include "core/sound_script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "opening_walk/name_number.h"
#include "opening_walk/view/SpotCollider.h"
#include "opening_walk/view/ViewCamera.h"
#include "opening_walk/walk_clock.h"

namespace {

constexpr int full_count = 5;
constexpr int step_minutes = 20;

// Minutes in the player's language: "20분" for Korean players, "20 Min" for the others.
std::string minutes_text(int minutes) {
    return std::to_string(minutes) + std::string(in_language("분", "", " Min"));
}

std::string minutes_left_text(int minutes_gone) { return minutes_text(step_minutes - minutes_gone); }

}  // namespace

bool take_a_walk::dog() const { return logo::pet == "dog"; }
ProfileInt& take_a_walk::spots() const { return dog() ? dog_num : cat_num; }
ProfileText& take_a_walk::walk_time() const { return dog() ? walk_dog_time : walk_cat_time; }
ProfileText& take_a_walk::video_time() const { return dog() ? video_dog_time : video_cat_time; }

void take_a_walk::write_count() const {
    if (num_txt) num_txt->text = std::to_string(int(spots())) + "/5";
}

void take_a_walk::play_sound(const engine::AudioClip& clip) const {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1.0f, false);
}

void take_a_walk::awake() {
    auto& engine = engine::Engine::current();
    scrip = this;
    logo::ad_type = "take_a_walk";
    // Opened on its own, the walk's refill video is a house ad.
    HouseAd::stand_in();
    Ads::rewards["take_a_walk"] = [] {
        if (scrip) scrip->close_ad();
    };
    if (auto* background = back_group ? back_group->get_component<engine::Image>() : nullptr) {
        background->sprite = back_sp[static_cast<size_t>(std::clamp(back_check::fall_num / 2, 0, 3))];
    }
    check_set = 0;
    if (logo::baner_video_st == "false" && logo::ad_st == "false") {
        Ads::banner_to_bottom();
        scene_kit::keep_clear_of_bottom_banner(game_object());
    }
    if (effct_st == "") effct_st = "true";
    if (effect_img) effect_img->sprite = effct_st == "true" ? effect_sp[0] : effect_sp[1];
    logo::scene = "walk";
    if (time_txt) time_txt->text = "00:00";
    engine.vsync_count = 0;
    engine.input().gyro_enabled = true;

    PoolObjs_falling = WalkPool(&PoolObj_falling, falling_group, 1);
    PoolObjs_falling.fill(PoolAmount_falling);
    PoolObjs_coin = WalkPool(&PoolObj_coin, coin_group, 3);
    PoolObjs_coin.fill(PoolAmount_coin);
    PoolObjs_cashani = WalkPool(&PoolObj_cashani, coin_group, 3);
    PoolObjs_cashani.fill(PoolAmount_cashani);

    const bool is_dog = dog();
    show_worn_layers({clothes, neck, hat}, is_dog);
    if (std::string since = video_time(); since != "") start_routine(video_timer(since));
    catch_up();
    sit = start_routine(is_dog ? sit_ani() : cat_sit_ani());

    if (walk_cat_time == "" && walk_dog_time == "" && help_win) {
        help_win->set_active(true);
        pop(*help_win);
    }

    flat_view_ = logo::t_camera || !logo::camera_alram;
    if (flat_view_) {
        camera_off();
    } else {
        start_routine(shake_ani());
        place_check(spots());
    }
    start_routine(falling_ani());
}

void take_a_walk::on_destroy() {
    if (scrip != this) return;
    scrip = nullptr;
    Ads::rewards.erase("take_a_walk");
    HouseAd::withdraw();
}

void take_a_walk::update() {
    if (coin_txt) coin_txt->text = grouped_digits(logo::coin);
    if (ruby_txt) ruby_txt->text = grouped_digits(logo::ruby);
    engine::Input& input = engine::Engine::current().input();
    if (!input.pointer_down() || !camera) return;
    engine::GameObject* hit = raycast_spots(*camera, input.pointer_position());
    if (!hit) return;
    target = hit;
    auto index = name_number(hit->name());
    if (!index) return;
    name = *index;
    if (hit->tag() == "item") place_click(pixels_of_canvas(input.pointer_position()), name);
}

// The spots come back by whole 20-minute steps since the walk time. A walk time that cannot be read, or
// that lies ahead of the clock (the clock went back), starts a fresh step now: the count is kept, never
// lowered for time that did not pass.
void take_a_walk::catch_up() {
    ProfileInt& count = spots();
    ProfileText& since = walk_time();
    if (count > 4) return;
    if (count < 0) count = 0;
    const std::string now = GameClock::sever_time();
    std::optional<int> gone = walk_clock::whole_minutes(std::string(since), now);
    if (!gone || *gone < 0) {
        since = now;
        gone = 0;
    }
    const int steps = *gone / step_minutes;
    const int caught_up = count + steps;
    if (caught_up > full_count) {
        count = full_count;
    } else {
        count = caught_up;
        if (caught_up <= 4) {
            if (steps > 0)
                since = walk_clock::plus_minutes(std::string(since), steps * step_minutes).value_or(now);
            time_ani = start_routine(timer(since));
        }
    }
    write_count();
}

engine::Routine take_a_walk::timer(std::string tiem) {
    int gone = walk_clock::whole_minutes(tiem, GameClock::sever_time_walk()).value_or(0);
    if (time_txt) time_txt->text = minutes_text(0);
    if (gone > step_minutes) co_return;
    if (time_txt) time_txt->text = minutes_left_text(gone);
    co_await engine::seconds(60);
    for (;;) {
        const std::string now = GameClock::sever_time_walk();
        gone = walk_clock::whole_minutes(tiem, now).value_or(0);
        if (gone >= step_minutes) {
            if (time_txt) time_txt->text = minutes_text(0);
            place_check(1);
            ProfileInt& count = spots();
            count = count + 1;
            write_count();
            if (count > 4) co_return;
            walk_time() = now;
            time_ani = start_routine(timer(now));
            co_return;
        }
        if (time_txt) time_txt->text = minutes_left_text(gone);
        co_await engine::seconds(60);
    }
}

engine::Routine take_a_walk::video_timer(std::string tiem) {
    if (video_timer_obj) video_timer_obj->set_active(true);
    int gone = walk_clock::whole_minutes(tiem, GameClock::sever_time_walk()).value_or(0);
    if (video_time_txt) video_time_txt->text = minutes_text(0);
    if (gone > step_minutes) {
        if (video_timer_obj) video_timer_obj->set_active(false);
        co_return;
    }
    if (video_time_txt) video_time_txt->text = minutes_left_text(gone);
    co_await engine::seconds(60);
    for (;;) {
        gone = walk_clock::whole_minutes(tiem, GameClock::sever_time_walk()).value_or(0);
        if (gone >= step_minutes) {
            if (video_timer_obj) video_timer_obj->set_active(false);
            if (video_time_txt) video_time_txt->text = minutes_text(0);
            co_return;
        }
        if (video_time_txt) video_time_txt->text = minutes_left_text(gone);
        co_await engine::seconds(60);
    }
}

void take_a_walk::place_check(int num) {
    for (engine::GameObject* spot : place_easy) {
        if (spot) spot->set_active(false);
    }
    for (engine::GameObject* spot : place) {
        if (spot) spot->set_active(false);
    }
    engine::Random& random = engine::game_random();
    const auto& shown = flat_view_ ? place_easy : place;
    const int count = std::clamp(num, 0, full_count);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* spot = shown[static_cast<size_t>(i)];
        if (!spot) continue;
        spot->set_active(true);
        if (flat_view_) {
            float x = static_cast<float>(random.range_int(-460, 460));
            float y = static_cast<float>(random.range_int(-550, 550));
            spot->set_local_position({x, y, 100});
        } else {
            float x = random.range_float(-4000, 3000);
            float z = random.range_float(-3500, 3500);
            spot->set_local_position({x, -5000, z});
        }
    }
    write_count();
}

void take_a_walk::place_setting(engine::GameObject& btn) {
    if (digging.running()) return;
    play_sound(btn_sound);
    pop(btn);
    ++check_set;
    if (check_set < 5) {
        place_check(spots());
        return;
    }
    // From the fifth press on the spots stay where they are: only the flat ones still shown.
    const int count = spots();
    for (int i = 0; i < full_count; ++i) {
        if (place_easy[static_cast<size_t>(i)]) place_easy[static_cast<size_t>(i)]->set_active(i < count);
        if (place[static_cast<size_t>(i)]) place[static_cast<size_t>(i)]->set_active(false);
    }
}

void take_a_walk::pop(engine::GameObject& btn) {
    if (!btn_ani.running()) btn_ani = start_routine(button_ani(btn));
}

engine::Routine take_a_walk::button_ani(engine::GameObject& btn) { return button_pulse(btn); }

engine::Vec3 take_a_walk::pixels_of_canvas(engine::Vec2 canvas) const {
    engine::Vec2 screen = engine::Engine::current().screen_size();
    return {(canvas.x + 540) * screen.x / 1080, (canvas.y + 960) * screen.y / 1920, 0};
}

// Screen pixels to the canvas units the pet and the drops are placed in, around the screen's
// integer centre.
engine::Vec3 take_a_walk::local_of_pixels(engine::Vec3 pixels) const {
    engine::Vec2 screen = engine::Engine::current().screen_size();
    const float half_w = static_cast<float>(static_cast<int>(screen.x) / 2);
    const float half_h = static_cast<float>(static_cast<int>(screen.y) / 2);
    return {(pixels.x - half_w) * 1080 / screen.x, (pixels.y - half_h) * 1920 / screen.y, pixels.z};
}
