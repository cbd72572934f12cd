/*
 * Runs the dog's race from taps. tap counts alternating sides into score, moves the player's
 * marker and relays the score in "Multi" mode, until the last step hands over to own_finish. The
 * opponent's marker moves through the same place_marker, and my_run_ani keeps both dogs running
 * while my_status holds.
 */
#include "race/multi.h"

#include "core/WornItems.h"
#include "core/logo.h"
#include "core/resco_sc.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

// At 0 steps the marker stands at height 700 with scale 4, at 50 steps at 300 with scale 9.
void multi::place_marker(engine::GameObject& marker, int n) {
    const float scale = 4.0f + static_cast<float>(n) / 10.0f;
    marker.set_local_position({0, 700.0f - 8.0f * static_cast<float>(n), 10});
    marker.set_local_scale({scale, scale, 0});
}

void multi::clcik_btn(engine::GameObject& button) { tap(button.name()); }

// With no direction yet this taps "left".
void multi::space_tap() { tap(direction == "left" ? "right" : "left"); }

// A tap counts only after one on the other side. With direction still empty the first tap just
// sets it, so left, right, left makes two steps.
void multi::tap(const std::string& side) {
    play("stemp_btn", 0.7f);
    bool counted = false;
    if (side == "left") {
        counted = direction == "right";
        direction = "left";
    } else if (side == "right") {
        counted = direction == "left";
        direction = "right";
    }
    if (!counted) return;
    score += 1;
    if (score >= finish) {
        // Returns before the relay, so the step that finishes is not sent as a score.
        own_finish();
        return;
    }
    if (logo::Multi_mode == "Multi") send_message(relay::score(score));
    place_marker(*my_goal, score);
}

void multi::at_start(bool) {
    start_routine(my_run_ani());
    play("gun");
    play("clap");
}

engine::Routine multi::my_run_ani() {
    // Checked once per round of three frames, so a round already begun plays to its end. Frame 0,
    // the one show_own_look shows, is not part of the run.
    while (my_status) {
        for (size_t k = 1; k <= 3; ++k) {
            my_look.show(k);
            op_look.show(k);
            co_await engine::seconds(0.1);
        }
    }
}

void multi::opponent_score(int n) { place_marker(*op_goal, n); }
void multi::opponent_step(int i) { place_marker(*op_goal, i); }

void multi::opponent_finish() {
    // Ignored once the player has finished or the race is over, so a late finish cannot turn the
    // result into a loss.
    if (score < finish && my_status) game_over(Outcome::lose);
}

void multi::show_own_look() {
    my_look.body = resco_sc::dog_running;
    my_look.clothes = resco_sc::dog_clothes.running;
    my_look.neck = resco_sc::dog_neck.running;
    my_look.hat = resco_sc::dog_hat.running;
    // An index of 0 means nothing is worn. The three images must be set before this runs.
    my_look.clothes_img->game_object().set_active(WornItems::clothes_select != 0);
    my_look.neck_img->game_object().set_active(WornItems::neck_select != 0);
    my_look.hat_img->game_object().set_active(WornItems::hat_select != 0);
    my_look.show(0);
}

int multi::own_look_index(relay::Kind kind) const {
    switch (kind) {
        case relay::Kind::clothes:
            return WornItems::clothes_select;
        case relay::Kind::neck:
            return WornItems::neck_select;
        case relay::Kind::hat:
            return WornItems::hat_select;
        default:
            return logo::dog_skin;
    }
}
