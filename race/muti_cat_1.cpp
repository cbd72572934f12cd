/*
 * Runs the cat's race, where each press is a step and the cat jumps at a box. A press raises
 * score, changes the box's picture at set scores, starts a jump and relays the score in "Multi"
 * mode. Both cats share run_ani and bak_ani through a Jumper each, which holds the positions, the
 * box and the running routines. Unlike the dog's race, presses need no alternation.
 */
#include "race/muti_cat_1.h"

#include "core/WornItems.h"
#include "core/logo.h"
#include "core/resco_sc.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// bak_ani uses one angle per frame, so the length of the list sets how long the box shakes: 20
// frames for pose 0, 25 for pose 1 and 10 for the others, the last five of them at rest.
std::vector<float> muti_cat_1::shake_angles(int pose) {
    std::vector<float> angles;
    if (pose == 0) {
        for (int a = -20; a <= 8; a += 2) angles.push_back(static_cast<float>(a));
        for (int a : {10, 8, 6, 4, 2}) angles.push_back(static_cast<float>(a));
    } else if (pose == 1) {
        for (int a = 20; a >= -8; a -= 2) angles.push_back(static_cast<float>(a));
        for (int a = -10; a <= 8; a += 2) angles.push_back(static_cast<float>(a));
    } else {
        for (int a : {-10, -8, -6, -4, -2, 0, 0, 0, 0, 0}) angles.push_back(static_cast<float>(a));
    }
    return angles;
}

void muti_cat_1::clcik_btn(engine::GameObject&) {
    play("stemp_btn", 0.7f);
    score += 1;
    if (score >= finish) {
        play("gun");
        play("clap");
        show_box(my_goal, 2);
        own_finish();
        return;
    }
    if (score == box_change) show_box(my_goal, 1);
    // The Jumper is filled before jump, since run_ani reads these positions and the box from it.
    mine_.up = up;
    mine_.down = down;
    mine_.box = my_goal;
    // A press during a jump still counts as a step; it just starts no second jump.
    if (!mine_.ani.running()) jump(mine_);
    if (logo::Multi_mode == "Multi") send_message(relay::score(score));
}

void muti_cat_1::space_tap() {
    // Goes through the first button, so the space bar does nothing while that button is not
    // interactable.
    if (!btn.empty() && btn.front()->interactable) clcik_btn(btn.front()->game_object());
}

void muti_cat_1::show_box(engine::GameObject* box, size_t k) {
    // `k` picks the picture in bak_sp and must be a valid index; a box without an image is left
    // alone.
    if (auto* image = box->get_component<engine::Image>()) image->sprite = bak_sp[k];
}

void muti_cat_1::jump(Jumper& jumper) { jumper.ani = start_routine(run_ani(jumper)); }

// Takes the Jumper by reference across its waits, so it has to outlive the routine, and its look,
// body image and both positions must be set. Draw 1 puts the cat in the back group with frame 1;
// draw 2 shows frame 2 and the others frame 3, in front.
engine::Routine muti_cat_1::run_ani(Jumper& jumper) {
    const int a = engine::game_random().range_int(0, 3);
    engine::GameObject& cat = jumper.look->body_img->game_object();
    cat.set_position(jumper.up->position());
    cat.set_parent(a == 1 ? back_group : front_group, true);
    jumper.look->show(a == 1 ? 1 : a == 2 ? 2 : 3);
    // A shake can last longer than the jump that began it, so the old one is stopped, or two
    // routines would turn the same box.
    if (jumper.shake) jumper.shake.stop();
    jumper.shake = start_routine(bak_ani(jumper.box, a));
    co_await engine::seconds(0.1);
    cat.set_parent(front_group, true);
    cat.set_position(jumper.down->position());
    jumper.look->show(0);
    // Keeps the routine running while the cat is down, so jumps start at least about 0.2 seconds
    // apart.
    co_await engine::seconds(0.1);
}

engine::Routine muti_cat_1::bak_ani(engine::GameObject* box, int pose) {
    for (float angle : shake_angles(pose)) {
        box->set_local_rotation(angle);
        co_await engine::next_frame();
    }
}

void muti_cat_1::at_start(bool against_ai) {
    (void)against_ai;
    play("gun");
}

// The score itself is not used: a relay only makes the opponent's cat jump, unless it is jumping
// already.
void muti_cat_1::opponent_score(int) {
    theirs_.up = up_op;
    theirs_.down = down_op;
    theirs_.box = op_goal;
    if (!theirs_.ani.running()) jump(theirs_);
}

void muti_cat_1::opponent_step(int i) {
    if (i == box_change) show_box(op_goal, 1);
    opponent_score(i);
}

void muti_cat_1::opponent_finish() {
    // Once the player has finished, the opponent's finish changes nothing. Otherwise its box and
    // sound still come when the race is over, but a loss is given only while my_status holds.
    if (score >= finish) return;
    play("gun");
    show_box(op_goal, 2);
    if (my_status) game_over(Outcome::lose);
}

// Shows the finish only and leaves the result alone.
void muti_cat_1::opponent_over_won() {
    play("gun");
    show_box(op_goal, 2);
}

void muti_cat_1::show_own_look() {
    my_look.body = resco_sc::cat_running;
    // The worn pieces come from the `bak` frames, where the dog's race takes `running`.
    my_look.clothes = resco_sc::cat_clothes.bak;
    my_look.neck = resco_sc::cat_neck.bak;
    my_look.hat = resco_sc::cat_hat.bak;
    my_look.clothes_img->game_object().set_active(WornItems::cat_clothes_select != 0);
    my_look.neck_img->game_object().set_active(WornItems::cat_neck_select != 0);
    my_look.hat_img->game_object().set_active(WornItems::cat_hat_select != 0);
    my_look.show(0);
}

int muti_cat_1::own_look_index(relay::Kind kind) const {
    switch (kind) {
        case relay::Kind::clothes:
            return WornItems::cat_clothes_select;
        case relay::Kind::neck:
            return WornItems::cat_neck_select;
        case relay::Kind::hat:
            return WornItems::cat_hat_select;
        default:
            return logo::cat_skin;
    }
}
