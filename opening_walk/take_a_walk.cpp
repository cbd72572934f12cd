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
#include "opening_walk/walk_view.h"

namespace {

// Minutes in the player's language: "20분" for Korean players, "20 Min" for the others.
std::string minutes_text(int minutes) {
    return std::to_string(minutes) + std::string(in_language("분", "", " Min"));
}

// With the 20-minute step that the help text names, 7 minutes gone gives "13 Min".
std::string minutes_left_text(int minutes_gone) {
    return minutes_text(SpotStock::step_minutes - minutes_gone);
}

}  // namespace

bool take_a_walk::dog() const { return logo::pet == "dog"; }
// Builds a new SpotStock for the current pet on each call. Callers change the stock through one
// and read the count through another, so changes must not be kept only in the object.
SpotStock take_a_walk::stock() const { return SpotStock::of(dog()); }
ProfileText& take_a_walk::video_time() const { return dog() ? video_dog_time : video_cat_time; }

void take_a_walk::write_count() const {
    if (num_txt) num_txt->text = std::to_string(stock().count()) + "/5";
}

void take_a_walk::play_sound(const engine::AudioClip& clip) const {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1.0f, false);
}

// The order matters here. The pools are filled before falling_ani starts, catch_up credits the
// spots earned while away before any are placed, and flat_view_ is set before place_check reads
// it.
void take_a_walk::awake() {
    auto& engine = engine::Engine::current();
    scrip = this;
    logo::ad_type = "take_a_walk";
    // Opened on its own, the walk's refill video is a house ad.
    HouseAd::stand_in();
    // The entry captures nothing and looks up scrip when the reward is paid, so a reward that
    // comes after the walk has ended finds null and does nothing.
    Ads::rewards["take_a_walk"] = [] {
        if (scrip) scrip->close_ad();
    };
    if (auto* background = back_group ? back_group->get_component<engine::Image>() : nullptr) {
        // Seasons 0, 2, 4 and 6 become 0 to 3, for example 6 / 2 = 3. The clamp keeps other values
        // inside the four pictures.
        background->sprite = back_sp[static_cast<size_t>(std::clamp(back_check::fall_num / 2, 0, 3))];
    }
    check_set = 0;
    if (logo::baner_video_st == "false" && logo::ad_st == "false") {
        Ads::banner_to_bottom();
        scene_kit::keep_clear_of_bottom_banner(game_object());
    }
    // An empty setting means nothing was chosen yet; it counts as on and is stored that way.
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
    // The stored start time lets the video cooldown go on where it stood when the walk is opened
    // again.
    if (std::string since = video_time(); since != "") start_routine(video_timer(since));
    catch_up();
    sit = start_routine(is_dog ? sit_ani() : cat_sit_ani());

    // Both pets' times are still empty only before the first walk with either, so the help opens
    // by itself just then.
    if (walk_cat_time == "" && walk_dog_time == "" && help_win) {
        help_win->set_active(true);
        pop(*help_win);
    }

    // The camera view needs t_camera off and camera_alram on; any other combination gives the flat
    // view.
    flat_view_ = logo::t_camera || !logo::camera_alram;
    if (flat_view_) {
        camera_off();
    } else {
        start_routine(shake_ani());
        place_check(stock().count());
    }
    start_routine(falling_ani());
}

void take_a_walk::on_destroy() {
    // If a newer walk has already put itself in scrip, the reward entry belongs to that one, and
    // this older walk must leave it in place.
    if (scrip != this) return;
    scrip = nullptr;
    Ads::rewards.erase("take_a_walk");
    HouseAd::withdraw();
}

// Refreshes the balances, then looks for a tap on a 3-D spot. Flat spots do not come through here;
// their buttons call place_click_btn.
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

// When the stock has nothing to catch up, neither count nor clock is touched. Otherwise
// `countdown` holds the start time of the step still running, if there is one.
void take_a_walk::catch_up() {
    std::optional<std::string> countdown;
    if (!stock().catch_up(GameClock::sever_time(), countdown)) return;
    if (countdown) time_ani = start_routine(timer(*countdown));
    write_count();
}

// Counts down to the next spot. The start time is taken by value because the routine resumes long
// after the caller's string is gone.
engine::Routine take_a_walk::timer(std::string tiem) {
    // A time that cannot be read counts as 0 minutes gone, so the countdown shows the full step.
    int gone = walk_clock::whole_minutes(tiem, GameClock::sever_time_walk()).value_or(0);
    if (time_txt) time_txt->text = minutes_text(0);
    if (gone > SpotStock::step_minutes) co_return;
    if (time_txt) time_txt->text = minutes_left_text(gone);
    co_await engine::seconds(60);
    for (;;) {
        const std::string now = GameClock::sever_time_walk();
        // The minutes are worked out afresh from the start time instead of counting the waits, so
        // time spent paused or in slow frames still counts.
        gone = walk_clock::whole_minutes(tiem, now).value_or(0);
        if (gone >= SpotStock::step_minutes) {
            if (time_txt) time_txt->text = minutes_text(0);
            place_check(1);
            // Uses the same `now` as the check above, so that both judge the same moment.
            const std::optional<std::string> next = stock().step_over(now);
            // place_check has already written the count, but from before step_over; this second
            // write shows the new one.
            write_count();
            // Each further step gets its own routine, and time_ani then refers to that one.
            // Without a next step the clock stays at 0 minutes.
            if (next) time_ani = start_routine(timer(*next));
            co_return;
        }
        if (time_txt) time_txt->text = minutes_left_text(gone);
        co_await engine::seconds(60);
    }
}

// Keeps the cover on the video button until the cooldown that began at `tiem` has run out. It
// reads the clock as timer does, but adds no spots and starts no follow-up.
engine::Routine take_a_walk::video_timer(std::string tiem) {
    if (video_timer_obj) video_timer_obj->set_active(true);
    int gone = walk_clock::whole_minutes(tiem, GameClock::sever_time_walk()).value_or(0);
    if (video_time_txt) video_time_txt->text = minutes_text(0);
    if (gone > SpotStock::step_minutes) {
        // No wait lies between showing the cover and hiding it here, so an expired cooldown never
        // shows on screen.
        if (video_timer_obj) video_timer_obj->set_active(false);
        co_return;
    }
    if (video_time_txt) video_time_txt->text = minutes_left_text(gone);
    co_await engine::seconds(60);
    for (;;) {
        gone = walk_clock::whole_minutes(tiem, GameClock::sever_time_walk()).value_or(0);
        if (gone >= SpotStock::step_minutes) {
            if (video_timer_obj) video_timer_obj->set_active(false);
            if (video_time_txt) video_time_txt->text = minutes_text(0);
            co_return;
        }
        if (video_time_txt) video_time_txt->text = minutes_left_text(gone);
        co_await engine::seconds(60);
    }
}

// Hides the spots of both views first, so none stay behind when the view or the number changes,
// then shows `num` of the current view at random places.
void take_a_walk::place_check(int num) {
    for (engine::GameObject* spot : place_easy) {
        if (spot) spot->set_active(false);
    }
    for (engine::GameObject* spot : place) {
        if (spot) spot->set_active(false);
    }
    engine::Random& random = engine::game_random();
    const auto& shown = flat_view_ ? place_easy : place;
    // Keeps the index inside the arrays: a negative number shows none, and one above full_count
    // shows full_count.
    const int count = std::clamp(num, 0, SpotStock::full_count);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* spot = shown[static_cast<size_t>(i)];
        if (!spot) continue;
        spot->set_active(true);
        spot->set_local_position(walk_view::spot_place(flat_view_, random));
    }
    write_count();
}

void take_a_walk::place_setting(engine::GameObject& btn) {
    // Spots must not move while the pet is digging at one of them.
    if (digging.running()) return;
    play_sound(btn_sound);
    pop(btn);
    ++check_set;
    // Presses one to four scatter the spots anew; awake sets the counter back to 0 for each walk.
    if (check_set < 5) {
        place_check(stock().count());
        return;
    }
    // From the fifth press on the spots stay where they are: only the flat ones still shown.
    const int count = stock().count();
    for (int i = 0; i < SpotStock::full_count; ++i) {
        if (place_easy[static_cast<size_t>(i)]) place_easy[static_cast<size_t>(i)]->set_active(i < count);
        if (place[static_cast<size_t>(i)]) place[static_cast<size_t>(i)]->set_active(false);
    }
}

// One pulse runs at a time, whichever button asked for it; a request during a running pulse is
// dropped.
void take_a_walk::pop(engine::GameObject& btn) {
    if (!btn_ani.running()) btn_ani = start_routine(button_ani(btn));
}

// The button is passed on by reference, so its object has to outlive the pulse.
engine::Routine take_a_walk::button_ani(engine::GameObject& btn) { return button_pulse(btn); }

// The screen size is read on each call, so the result follows a turned or resized screen.
// local_of_pixels goes the other way.
engine::Vec3 take_a_walk::pixels_of_canvas(engine::Vec2 canvas) const {
    return walk_view::pixels_of_canvas(canvas, engine::Engine::current().screen_size());
}

engine::Vec3 take_a_walk::local_of_pixels(engine::Vec3 pixels) const {
    return walk_view::canvas_of_pixels(pixels, engine::Engine::current().screen_size());
}
