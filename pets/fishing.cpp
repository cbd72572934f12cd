/*
 * Turns drags of the rod's handle into a gauge, and the gauge into the cat's behaviour. Ondrag
 * moves the handle, adds the distance to fishing_fill and calls set_ani, which picks a still pose
 * or starts a routine by how full the gauge is. At 1 the handle stops taking drags and the gauge
 * takes the tap for jump; jump_ani then empties the gauge and reverses both. The shared state is
 * `move`: while it holds a routine, still poses are skipped, so whatever ends a routine has to
 * clear it.
 */
#include "pets/fishing.h"

#include <cmath>

#include "core/BoundedSum.h"
#include "core/PetFrame.h"
#include "core/RoomUnits.h"
#include "core/WornItems.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "pets/MissionCount.h"
#include "pets/PetArt.h"
#include "pets/PetFigure.h"
#include "pets/PetMessage.h"
#include "pets/PetRoom.h"
#include "pets/cat.h"

using engine::Routine;

namespace {

// The handle runs on a bar at this height, within this distance of the centre.
constexpr float bar_y = -1152;
constexpr float bar_end = 600;
// How far the toy turns per unit of the handle's x, and how much the gauge fills per unit moved away
// from or back towards the centre.
constexpr float turn_per_unit = -0.07f;
constexpr float fill_per_unit = 2e-5f;

int draw_percent() { return engine::game_random().range_int(0, 100); }

// The native size comes from the sprite, so the sprite has to be set first.
void set_sprite(engine::Image* image, const engine::Sprite& sprite) {
    if (!image) return;
    image->set_sprite(sprite);
    image->set_native_size();
}

}  // namespace

void fishing::awake() { fishing_scrip = this; }

void fishing::on_destroy() {
    // Another instance may have taken fishing_scrip since, so the pointer is cleared only if it is
    // still this one.
    if (fishing_scrip == this) fishing_scrip = nullptr;
}

PetFigure fishing::figure() const { return {cat_img, clothes, neck, hat, "cat_"}; }

// Draws once and leaves `move` alone, so callers make sure no running sequence will draw over the
// pose.
void fishing::pose(std::string_view body, std::string_view overlay_suffix, int overlay_frame) {
    PetFigure cat_figure = figure();
    cat_figure.show_overlays(overlay_suffix, overlay_frame);
    cat_figure.show_body(pet_frame(body, 0));
}

void fishing::open() {
    cat* c = cat::cat_scrip;
    if (!c) return;
    std::string status = c->status();
    bool calm = status == "basic" || status == "angry" || status == "happy";
    if (!calm || logo::cat_energy < 0.1f || logo::cat_hungry < 0.1f) {
        // Only the first reason that applies is shown: a moving cat with an energy of 0.05 gets
        // message 0, not 4.
        if (c->move) {
            show_pet_message(0);
        } else if (logo::cat_energy < 0.1f) {
            show_pet_message(4);
        } else if (logo::cat_hungry < 0.1f) {
            show_pet_message(25);
        }
        return;
    }
    // The cat's own routines have to stand still before the play takes the cat over; close starts
    // them again.
    c->stop_basic();
    c->stop_main();
    c->stop_move();
    // A worn frame stands on its pivot at the body's centre, as every pose's overlays do.
    if (WornItems::cat_clothes_select != 0) show_pet_frame(clothes, pet_frame("cat_clothes_sitdown", 0));
    show_pet_frame(neck, pet_frame("cat_neck_sitdown", 0));
    show_pet_frame(hat, pet_frame("cat_hat_sitdown", 0));
    set_sprite(cat_img, pet_frame("basic_cat_center", 0));
    figure().show_worn();
    if (fishing_win) fishing_win->set_active(true);
    if (fishing_item) {
        engine::Vec3 at = game_object().position();
        fishing_item->set_position({at.x, at.y - 2 * room_unit, 100});
    }
    // An empty gauge must not take taps, since a tap means jump; Ondrag turns them on at 1.
    if (fishing_fill) {
        fishing_fill->raycast_target = false;
        fishing_fill->fill_amount = 0;
    }
}

// Whichever of touch, dance or star holds `move` is ended before the room's cat goes back to its
// idle.
void fishing::close() {
    if (move) move.stop();
    move = {};
    if (fishing_win) fishing_win->set_active(false);
    if (cat* c = cat::cat_scrip) {
        c->basic_set();
        c->restart_main();
    }
}

// The rod ----------------------------------------------------------------------------

void fishing::firstdrag(engine::GameObject& Img) { first = Img.local_position(); }

void fishing::Ondrag(engine::GameObject& Img) {
    const engine::Vec2 pointer = engine::current_engine().input().pointer_position();
    engine::Collider2D* hit = engine::physics_2d().overlap_point(pointer);
    // The raycast test ignores the rest of a drag once the gauge has filled, as the handle is then
    // switched off in mid-drag.
    if (!hit || !ball || !ball->raycast_target || hit->game_object().name() != "bar") return;
    // Without the test every drag event would start the sound anew.
    if (!sound_playing(bar_move_sound.name())) play_pet_sound(bar_move_sound, "sound", 0.2f);

    float x = Img.local_position().x;
    if (x >= -bar_end && x <= bar_end) {
        // x was read before this event's move, so the toy's turn trails the handle by one event.
        // At x = 300 it is 300 * -0.07 = -21.
        if (fishing_item) fishing_item->set_local_rotation(x * turn_per_unit);
        Img.set_position({pointer.x, Img.position().y, 100});
    } else {
        // An earlier event carried the handle past an end: 640 goes back to 600, and the next
        // event follows the pointer again.
        Img.set_local_position({x > bar_end ? bar_end : -bar_end, bar_y, 100});
    }
    if (fishing_fill) {
        // Only the change in distance from the centre counts. Going from 100 to 300 adds 200 *
        // 2e-5 = 0.004, while going from -100 to 100 adds nothing. A full gauge takes 50000 units.
        float moved = std::fabs(std::fabs(first.x) - std::fabs(Img.local_position().x));
        fishing_fill->fill_amount = std::min(fishing_fill->fill_amount + moved * fill_per_unit, 1.0f);
    }
    // This becomes the start of the next measurement, so it has to come after the gauge is filled.
    first = Img.local_position();
    set_ani(first.x, first.y, first.z);
    // set_ani has just started star_ani for the full gauge. Swapping the two raycast targets ends
    // the dragging and lets the tap through to jump.
    if (fishing_fill && fishing_fill->fill_amount >= 1.0f) {
        ball->raycast_target = false;
        fishing_fill->raycast_target = true;
        ball->game_object().set_local_position({0, bar_y, 100});
    }
}

// Ondrag tests the position before it moves the handle, so a drag can finish past an end; the
// release puts it back.
void fishing::enddrag(engine::GameObject& Img) {
    float x = Img.local_position().x;
    if (x > bar_end) Img.set_local_position({bar_end, bar_y, 100});
    if (x < -bar_end) Img.set_local_position({-bar_end, bar_y, 100});
}

// Runs on every accepted drag event, so the draws thin out the pose changes. The limits are on the
// gauge: calm below 0.45, livelier below 0.8, dancing below 1, the star at 1.
void fishing::set_ani(float var_x, float /*var_y*/, float /*var_z*/) {
    const float g = fishing_fill ? fishing_fill->fill_amount : 0;
    const float x = var_x;
    if (g < 0.45f) {
        int r1 = draw_percent();
        if (x >= -350 && x <= 350) {
            int r2 = draw_percent();
            // One draw decides both cases: 0 to 4 starts touch_ani, 5 to 14 seats the cat facing
            // the centre, and anything higher leaves the pose as it is.
            if (r2 <= 4 && !move) {
                move = start_routine(touch_ani());
            } else if (r2 <= 14 && !move) {
                pose("basic_cat_center", "sitdown", 0);
            }
        } else if (r1 <= 9 && !move) {
            pose(x > 350 ? "basic_cat_right" : "basic_cat_left", "sitdown", 0);
        }
    } else if (g < 0.8f) {
        if (draw_percent() <= 9 && !move)
            pose(x >= 350 ? "right_cat" : x <= -350 ? "left_cat" : "center_cat", "fishing", 1);
    } else if (g < 1.0f) {
        // dance_ani does not end by itself, so later events find `move` set and leave it running.
        // A touch_ani still under way finishes first.
        if (!move) move = start_routine(dance_ani());
    } else {
        // The endless dance would keep drawing over the star, so it is stopped here instead of
        // being waited for.
        if (move) move.stop();
        move = start_routine(star_ani());
    }
}

// Poses ------------------------------------------------------------------------------

Routine fishing::touch_ani() {
    for (int frame = 0; frame <= 2; ++frame) {
        figure().show("touch_cat", "playing", Step(frame, frame + 1));
        co_await engine::seconds(0.1);
    }
    move = {};
}

Routine fishing::dance_ani() {
    // Body frames 0 to 4 go with overlay frames 2 to 6. A round of five steps lasts 1.5 seconds.
    const std::vector<Step> dance = run(0, 4, {2, 3, 4, 5, 6});
    for (;;) {
        for (const Step& step : dance) {
            figure().show("dance_cat", "fishing", step);
            co_await engine::seconds(0.3);
        }
    }
}

Routine fishing::star_ani() {
    constexpr engine::Color shown{255, 255, 255, 255}, clear{255, 255, 255, 0};
    if (fishing_fill) fishing_fill->color = shown;
    // The gauge blinks with the frames: visible for frames 0 and 1 (0.6 seconds), transparent for
    // frame 2 (0.3 seconds). The first pass needs no recolouring at frame 0, as it was done just
    // above.
    for (bool first_pass = true;; first_pass = false) {
        for (int frame = 0; frame <= 2; ++frame) {
            figure().show("star_cat", "fishing", Step(frame, 6));
            if (frame == 2) {
                play_pet_sound(star_sound, "sound", 1.0f);
                if (fishing_fill) fishing_fill->color = clear;
            } else if (frame == 0 && !first_pass && fishing_fill) {
                fishing_fill->color = shown;
            }
            co_await engine::seconds(0.3);
        }
    }
}

// The jump ---------------------------------------------------------------------------

void fishing::jump() {
    add_bounded(logo::achievement_num[8], 1);
    logo::achievement_set();
    logo::cat_energy -= 0.1f;
    // Each need is held within 0 to 1 after its change: a hunger value of 0.15 ends at 0, not at
    // -0.05.
    if (logo::cat_energy < 0.0f) logo::cat_energy = 0.0f;
    logo::cat_feel += 0.1f;
    if (logo::cat_feel > 1.0f) logo::cat_feel = 1.0f;
    logo::cat_hungry -= 0.2f;
    if (logo::cat_hungry < 0.0f) logo::cat_hungry = 0.0f;
    // Switched off before the leap begins, so a second tap during it cannot charge the needs
    // twice.
    if (fishing_fill) fishing_fill->raycast_target = false;
    if (move) move.stop();
    move = {};
    // The leap is not kept in `move`. No pose cuts in, because the handle takes no drags until
    // jump_ani switches it on again.
    start_routine(jump_ani());
}

Routine fishing::jump_ani() {
    play_pet_sound(jump_sound, "sound", 1.0f);
    if (fishing_item) fishing_item->set_local_rotation(0);
    // A draw of 51 or more leaps to the left. The body, the overlay frame and the toy's sprite
    // must all take the same side.
    const bool left = draw_percent() >= 51;
    pose(left ? "jump_cat_left" : "jump_cat_right", "fishing", left ? 7 : 8);
    engine::GameObject& figure_object = game_object();
    if (fishing_item) {
        if (auto* toy = fishing_item->get_component<engine::Image>()) {
            set_sprite(toy, left ? fishing_cat_left : fishing_cat_right);
        }
        engine::Vec3 at = figure_object.local_position();
        fishing_item->set_local_position({at.x, at.y, 100});
    }
    engine::Vec3 up = figure_object.local_position();
    // The same 50 is taken off after the wait; unequal shifts would make the cat drift with every
    // jump.
    figure_object.set_local_position({up.x, up.y + 50, up.z});
    co_await engine::seconds(0.3);

    count_down_mission(PetKind::cat, "fish");
    // Runs beside this routine, so the hearts do not hold up the reset below.
    start_routine(exp_ani());
    if (fishing_item) {
        if (auto* toy = fishing_item->get_component<engine::Image>()) set_sprite(toy, fishing_cat_basic);
        engine::Vec3 at = figure_object.position();
        fishing_item->set_position({at.x, at.y - 2 * room_unit, 100});
    }
    engine::Vec3 down = figure_object.local_position();
    figure_object.set_local_position({down.x, down.y - 50, down.z});
    if (fishing_fill) {
        fishing_fill->fill_amount = 0;
        fishing_fill->raycast_target = false;
        // star_ani may have been stopped while the gauge was transparent.
        fishing_fill->color = {255, 255, 255, 255};
    }
    if (ball) ball->raycast_target = true;
    move = {};
    pose("basic_cat_center", "sitdown", 0);
}

Routine fishing::exp_ani() {
    // The experience is paid and the level checked at once; the hearts follow and only show it.
    const int hearts = logo::level < logo::max_level ? 10 : 0;
    // The same number is the experience paid and the hearts shown: 10 below max_level, and 0 at
    // it, where the loop does not run.
    logo::exp += hearts;
    if (cat* c = cat::cat_scrip) c->start_routine(c->profile("pass"));
    for (int i = 0; i < hearts; ++i) {
        obj = PetRoom::current ? PetRoom::current->take_heart() : nullptr;
        // When there is no heart to take, the step is skipped but its pause stays.
        if (obj) {
            obj->set_position(game_object().position());
            obj->set_active(true);
        }
        co_await engine::seconds(0.02);
    }
}
