// The shared race: set-up, the countdown and clock, the computer opponent, the emoticons and the
// background rule.
#include "race/race_controller.h"

#include "core/BannerClearance.h"
#include "core/SceneIndex.h"
#include "core/SceneKit.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Ads.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Each pet has its own slot, so the dog's and the cat's controller are found separately. awake
// fills the slot and on_destroy empties it, so live() gives null while no race of that pet exists.
race_controller* dog_scrip = nullptr;
race_controller* cat_scrip = nullptr;

// This is both the pause between two clock steps and the amount a step adds, so the clock counts
// steps: 250 of them show as 2.5 seconds.
constexpr float clock_step = 0.01f;

}  // namespace

race_controller* race_controller::live(bool dog) { return dog ? dog_scrip : cat_scrip; }

void race_controller::awake() { (dog() ? dog_scrip : cat_scrip) = this; }

void race_controller::start() {
    op_nick = "";
    logo::ad_type = dog() ? "multi_dog" : "multi_cat";
    // The callback captures this controller, so on_destroy must erase it under the same key.
    // Otherwise a later reward would call into a destroyed object.
    Ads::rewards[std::string(logo::ad_type)] = [this] { close_ad(); };
    time_txt->text = dog() ? "0.0" : "0";
    if (std::string(logo::baner_video_st) == "false" && std::string(logo::ad_st) == "false" &&
        Ads::has_banner()) {
        Ads::banner_to_bottom();
        scene_kit::keep_clear_of_bottom_banner(game_object());
    }
    sound_script::PlayAudioClip(scene_kit::sound("back"), "back", "bgm", 0.8f, true);
    engine::Engine::current().vsync_count = 0;
    logo::scene = "multi";
    firs_win->set_active(true);
    nickname_txt->text = std::string(logo::nickcname);
    for (engine::Button* b : btn) b->interactable = true;
    show_own_look();
    // The handle is kept because the wait can be cut short, by stop_wait or by OnMatchInGameStart.
    ani = start_routine(wait_timer());
}

void race_controller::on_destroy() {
    race_controller*& scrip = dog() ? dog_scrip : cat_scrip;
    // The slot is cleared only while it still points here. If another controller of the same pet
    // woke before this one was destroyed, its entry stays.
    if (scrip == this) scrip = nullptr;
    Ads::rewards.erase(dog() ? "multi_dog" : "multi_cat");
}

void race_controller::update() {
    engine::Input& input = engine::Engine::current().input();
    // The back key leaves the race as the scene's own leave control does, whatever state it is in.
    if (input.back_pressed()) return leave();
    // The status card covers the tap area against presses but does not stop keys, so the space bar
    // has to check the card itself, as well as whether the player is still running.
    if (input.key_down("Space") && my_status && !firs_win->active_self()) space_tap();
}

void race_controller::play(const char* clip, float volume) const {
    sound_script::PlayAudioClip(scene_kit::sound(clip), clip, "sound", volume, false);
}

void race_controller::lock_taps() {
    for (engine::Button* b : btn) b->interactable = false;
}

// Clearing my_status ends the clock at its next step. Against the computer, clock_steps then
// declares the win. Over the match service only the time is sent here, and the result comes later
// through over_decision and OnMatchResult.
void race_controller::own_finish() {
    my_status = false;
    lock_taps();
    if (logo::Multi_mode == "Multi") send_message(relay::over(time));
}

engine::Routine race_controller::wait_timer() {
    co_await engine::seconds(race_rules::is_staff(logo::nickcname) ? race_rules::staff_match_wait_seconds
                                                                   : race_rules::match_wait_seconds);
    // A match that started during the wait has set start_set, and the computer must not replace
    // that opponent.
    if (start_set) co_return;
    engine::log("over 10sec");
    end_Match();
    // Besides choosing the computer, this drops retries that are still pausing: after() runs them
    // only while the mode is "Multi".
    logo::Multi_mode = "AI";
    get_data();
}

// The computer opponent's look: random clothes, neck and hat, a random skin, the name "AI".
void race_controller::get_data() {
    engine::Random& random = engine::game_random();
    op_nickname_txt->game_object().set_active(false);
    load_op_look("clothes", random.range_int(0, race_rules::ai_clothes_count + 1));
    load_op_look("neck", random.range_int(0, race_rules::ai_neck_count + 1));
    load_op_look("hat", random.range_int(0, race_rules::ai_hat_count + 1));
    nickname_txt->text = std::string(logo::nickcname);
    my_name->text = std::string(dog() ? logo::dog_name : logo::cat_name);
    op_name->text = "AI";
    load_op_look("skin", race_rules::ai_skin(random.range_int(0, 10)));
    start_routine(time_ani());
}

void race_controller::load_op_look(const std::string& kind, int index) {
    op_look.load(kind, index, dog() ? "dog_skin_" : "cat_skin_", frame_prefix());
}

engine::Routine race_controller::time_ani() {
    // Any mode other than "Multi" is run as a race against the computer.
    const bool against_ai = logo::Multi_mode != "Multi";
    if (against_ai) {
        if (hides_emoticons_against_ai()) emo_group->set_active(false);
        for (int left = 3; left > 0; --left) {
            firs_txt->text = std::to_string(left);
            co_await engine::seconds(1);
        }
        firs_txt->text = "start";
        co_await engine::seconds(0.3);
        firs_win->set_active(false);
        at_start(true);
        start_routine(op_time_ani());
    } else {
        link_.leave_match_making();
        // The opponent's game cannot know these clothes, so each part goes out as its own message,
        // and apply loads it into the other side's op_look.
        for (relay::Kind kind :
             {relay::Kind::clothes, relay::Kind::neck, relay::Kind::hat, relay::Kind::skin})
            send_message(relay::look(kind, own_look_index(kind)));
        send_message(relay::nickname(logo::nickcname));
        back_btn->set_active(false);
        emo_group->set_active(true);
        firs_txt->text = "게임준비중";
        co_await engine::seconds(1);
        int i = 3;
        firs_txt->text = "3";
        co_await engine::seconds(1);
        // op_score grows with each relayed score, so an opponent who is already scoring cuts the
        // countdown short. Without one, the pauses are one second for the first text and one each
        // for 3, 2 and 1, then i reaches 0 and the loop ends.
        while (op_score == 0) {
            i -= 1;
            if (i <= 0) break;
            firs_txt->text = std::to_string(i);
            co_await engine::seconds(1);
        }
        firs_txt->text = "start";
        if (op_score == 0) co_await engine::seconds(0.3);
        firs_win->set_active(false);
        at_start(false);
    }
    co_await clock_steps(against_ai);
}

// This looks at my_status once per step, so a finish is noticed at the next step. Over the match
// service it just stops, because the relay exchange decides that race.
engine::Routine race_controller::clock_steps(bool against_ai) {
    while (true) {
        if (my_status) {
            time += clock_step;
            time_txt->text = race_rules::clock_text(time);
        } else if (against_ai) {
            // When game_over itself cleared my_status, for example on a loss, the outcome is
            // already set and this call has no effect.
            game_over(Outcome::win);
            co_return;
        } else {
            co_return;
        }
        co_await engine::seconds(clock_step);
    }
}

// The computer shows step 0 after its first wait and then one step per wait. With 10 steps it
// would show 0 to 9 and finish when i becomes 10. Once the player is done it stops early, after at
// most one jump to the mid point.
engine::Routine race_controller::op_time_ani() {
    ai_pace::Pace pace(course(), engine::game_random());
    const ai_pace::Course& run = pace.course();
    co_await engine::seconds(pace.first_wait());
    int i = 0;
    while (true) {
        opponent_step(i);
        if (!my_status) {
            // The jump is made only from before the mid point, so the computer's runner never
            // moves backwards here.
            if (pace.runs_to_mid_point() && i < run.mid_point) {
                co_await engine::seconds(pace.jump_to_mid_point());
                opponent_step(run.mid_point);
            }
            break;
        }
        i += 1;
        if (i >= run.steps) break;
        co_await engine::seconds(pace.wait_before(i));
    }
    // Both ways out of the loop lead here, so my_status may already be false when the pet's
    // override runs.
    opponent_finish();
}

void race_controller::btn_emoticon(engine::GameObject& button) {
    play("emo_sound", 1.0f);
    // The button's object name is the emoticon's name. The scene builder names the buttons so, and
    // relay::emoticon_index must know the name for a picture to appear.
    send_message(relay::emo(button.name()));
    show_emo(true, button.name());
}

void race_controller::show_emo(bool own, const std::string& name) {
    engine::RoutineHandle& handle = own ? ani_my_emo : ani_op_emo;
    engine::Image* image = own ? my_emo : op_emo;
    // The earlier routine is stopped first, or its three-second timer would hide the new emoticon
    // too soon.
    if (handle) handle.stop();
    const int index = relay::emoticon_index(name);
    if (index < 0) return;
    handle = start_routine(emo_ani(image, sp_emo[static_cast<size_t>(index)]));
}

engine::Routine race_controller::emo_ani(engine::Image* image, engine::Sprite sprite) {
    image->sprite = std::move(sprite);
    image->game_object().set_active(true);
    co_await engine::seconds(3);
    image->game_object().set_active(false);
}

void race_controller::on_application_pause(bool paused) {
    if (!away.should_quit_now(paused, true)) return;
    // The match connection is left before the engine quits.
    if (logo::Multi_mode == "Multi") end_Match();
    engine::Engine::current().quit();
}

void race_controller::go_home() { loading::open(scene_index::home); }
