/*
 * Runs the petting close-up with four routines around the flag `touch`. drag_check samples the
 * pointer every frame, sets the flag and pays the feel, while drag_ani scatters particles.
 * pet_ntouch_ani and pet_touch_ani hand over to each other when the flag changes, so one of them
 * draws the pet at a time. logo::pet decides throughout which pet and which fields are meant. open
 * takes the pet away from its room routines, and on_click gives it back.
 */
#include "pets/pet_touch.h"

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "pets/Dog.h"
#include "pets/PetFigure.h"
#include "pets/PetMessage.h"
#include "pets/PetRoom.h"
#include "pets/cat.h"

using engine::Routine;

namespace {

bool dog_shown() { return logo::pet == "dog"; }

// The casts give both branches the type Pet*, which the conditional needs for two different
// classes. The result can be null, so callers test it.
Pet* shown_pet() {
    return dog_shown() ? static_cast<Pet*>(Dog::dog_scrip) : static_cast<Pet*>(cat::cat_scrip);
}

// The object of the collider under the held pointer, if any.
engine::GameObject* held_over() {
    auto& input = engine::current_engine().input();
    if (!input.pointer_held()) return nullptr;
    engine::Collider2D* hit = engine::physics_2d().overlap_point(input.pointer_position());
    return hit ? &hit->game_object() : nullptr;
}

bool on_pet() {
    engine::GameObject* over = held_over();
    return over && over->name() == "pet";
}

void stop(engine::RoutineHandle& handle) {
    if (handle) handle.stop();
    // Emptying the handle makes a second stop do nothing.
    handle = {};
}

void show(engine::Image* image, bool shown) {
    if (image) image->game_object().set_active(shown);
}

}  // namespace

void pet_touch::start() { scrip = this; }

void pet_touch::on_destroy() {
    if (scrip == this) scrip = nullptr;
}

void pet_touch::open(PetKind which) {
    const bool dog = which == PetKind::dog;
    // Has to be written before shown_pet and dirty_set, which read it. It stays changed even when
    // the pet is refused below.
    logo::pet = dog ? "dog" : "cat";
    Pet* p = shown_pet();
    if (!p) return;
    std::string status = p->status();
    if (status != "basic" && status != "angry" && status != "happy") {
        show_pet_message(0);
        return;
    }
    // The room's pet loses its overlays and routines before its root is hidden; on_click goes the
    // other way, showing the root first and restarting the decision loop last.
    for (engine::Image* overlay : {p->clothes, p->neck, p->hat}) show(overlay, false);
    p->stop_move();
    p->stop_basic();
    p->stop_main();
    if (engine::GameObject* root = dog ? star : cat_star) root->set_active(false);
    if (dog_win) dog_win->set_active(dog);
    if (cat_win) cat_win->set_active(!dog);
    dirty_set();
    // Cleared before the routines start, so a touch left over from the last visit does not set off
    // the stroked loop.
    touch = false;
    if (touch_win) touch_win->set_active(true);
    ani = start_routine(drag_ani());
    ani_ = start_routine(drag_check());
    move = start_routine(pet_ntouch_ani());
    // The feel at opening, from which on_click measures the gain.
    feel_num = dog ? logo::feel : logo::cat_feel;
    view_of(dog).show_worn();
}

void pet_touch::on_click(engine::GameObject& btn) {
    if (btn.name() != "exit") return;
    const bool dog = dog_shown();
    Pet* p = shown_pet();
    if (p) {
        if (engine::GameObject* root = dog ? star : cat_star) root->set_active(true);
        p->show_worn_overlays();
        p->basic_set();
        p->restart_main();
    }
    // Either loop may be the running one, so both handles are stopped.
    stop(move_happy);
    stop(move);
    stop(ani);
    stop(ani_);
    // Stopping pet_touch_ani from outside skips its own end of the purr, so the sound is ended
    // here.
    if (!dog) stop_sound_named(purr.name());
    float feel = dog ? logo::feel : logo::cat_feel;
    // The gain must be more than one step: from 0.50, one stroke reward gives 0.52 and pays
    // nothing, two give 0.54 and pay. The reward runs on the pet, as this window's routines have
    // ended.
    if (p && feel > feel_num + 0.02f) p->start_routine(p->profile("touch"));
    const PetFigure view = view_of(dog);
    for (engine::Image* overlay : {view.clothes, view.neck, view.hat}) show(overlay, false);
    if (touch_win) touch_win->set_active(false);
    if (engine::GameObject* view = dog ? dog_win : cat_win) view->set_active(false);
}

Routine pet_touch::drag_check() {
    int strokes = 0;
    for (;;) {
        if (on_pet()) {
            touch = true;
            // Counts frames held on the pet, whether or not the finger moves. Lifting it keeps the
            // count, so 15 frames now and 5 later still make a reward.
            if (++strokes >= 20) {
                const bool dog = dog_shown();
                if (dog) {
                    play_pet_sound(dog_heart, "sound", engine::game_random().range_float(0.8f, 1.0f));
                    logo::feel += 0.02f;
                } else {
                    logo::cat_feel += 0.02f;
                }
                engine::GameObject* base = dog ? heart_position : cat_heart_position;
                const float spread = dog ? 100.0f : 50.0f;
                engine::GameObject* heart = PetRoom::current ? PetRoom::current->take_touch_heart() : nullptr;
                // The feel has already been paid, so a missing heart costs only the picture.
                // Hearts scatter sideways alone, by up to 100 for the dog and 50 for the cat.
                if (heart && base) {
                    engine::Vec3 at = base->local_position();
                    heart->set_local_position(
                        {at.x + engine::game_random().range_float(-spread, spread), at.y, at.z});
                    heart->set_active(true);
                }
                strokes = 0;
            }
        } else {
            touch = false;
        }
        co_await engine::next_frame();
    }
}

Routine pet_touch::drag_ani() {
    for (;;) {
        if (engine::GameObject* over = held_over()) {
            // Takes whatever collider is under the pointer, not just the pet.
            target = over;
            if (over->name() == "pet" && PetRoom::current) {
                engine::Vec2 at = engine::current_engine().input().pointer_position();
                // Two particles per tick, the second scattered twice as widely as the first.
                for (float spread : {0.1f, 0.2f}) {
                    engine::GameObject* particle = PetRoom::current->take_drag_particle();
                    if (!particle) continue;
                    auto& random = engine::game_random();
                    float dx = random.range_float(-spread, spread);
                    float dy = random.range_float(-spread, spread);
                    particle->set_position({at.x + dx, at.y + dy, 100});
                    particle->set_active(true);
                }
            }
        }
        co_await engine::seconds(0.05);
    }
}

Routine pet_touch::pet_ntouch_ani() {
    const bool dog = dog_shown();
    const PetFigure view = view_of(dog);
    const std::string_view body = dog ? "dog_sp" : "cat_sp";
    const std::vector<Step> waiting = dog ? run(0, 2) : run(0, 3, {0, 0, 0, 0});
    for (;;) {
        // The flag is looked at only between rounds, so a round under way is played out first. The
        // routine gives up its own handle before starting its successor, so `move` and
        // `move_happy` are not both set.
        if (touch) {
            move = {};
            move_happy = start_routine(pet_touch_ani());
            co_return;
        }
        co_await view.frames(body, "bubibubi", waiting, 0.3);
        // The cat's frames also run back from 3 to 0, so the loop joins without a jump; the dog's
        // simply start over.
        if (!dog) {
            co_await engine::seconds(0.3);
            for (int frame = 3; frame >= 0; --frame) {
                view.show(body, "bubibubi", Step(frame, 0));
                co_await engine::seconds(0.3);
            }
        }
    }
}

Routine pet_touch::pet_touch_ani() {
    const bool dog = dog_shown();
    const PetFigure view = view_of(dog);
    const std::string_view body = dog ? "dog_sp" : "cat_sp";
    if (dog) {
        co_await view.frames(body, "bubibubi", run(3, 6), 0.3);
    } else {
        const std::vector<Step> purring = run(4, 12, {0, 1, 2, 3, 4, 5, 3, 4, 5});
        for (const Step& step : purring) {
            view.show(body, "bubibubi", step);
            // The meow falls on body frame 11, the last but one of the opening, and the purr
            // follows once the opening is over.
            if (step.body == 11) play_pet_sound(meow, "sound", 1.0f);
            co_await engine::seconds(0.3);
        }
        play_pet_sound(purr, "sound", 0.8f, true);
    }
    const std::vector<Step> dog_wag = [] {
        // Gives the frames 3, 5, 6, 5, 6, 5, 6: one lead-in and three wags.
        std::vector<Step> steps = run(3, 3);
        for (int pass = 0; pass < 3; ++pass) {
            steps.emplace_back(5, 5);
            steps.emplace_back(6, 6);
        }
        return steps;
    }();
    const std::vector<Step> dog_pant = run(0, 2);
    const std::vector<Step> cat_rest = run(0, 3, {0, 0, 0, 0});
    const std::vector<Step> cat_rub = run(4, 9, {0, 1, 2, 3, 4, 5});
    for (;;) {
        // A release is noticed only here, after the chosen sequence and the resting cat's pause.
        // The purr has to end before the waiting loop takes over.
        if (!touch) {
            if (!dog) stop_sound_named(purr.name());
            move_happy = {};
            move = start_routine(pet_ntouch_ani());
            co_return;
        }
        int r = engine::game_random().range_int(0, 100);
        // The same draw is read differently for each pet: 50 makes the dog wag but the cat rest.
        // All four lists are const vectors that live as long as the routine, so the reference
        // stays valid across the waits.
        const std::vector<Step>& steps =
            dog ? (r >= 31 ? dog_wag : dog_pant) : (r <= 70 ? cat_rest : cat_rub);
        co_await view.frames(body, "bubibubi", steps, 0.3);
        if (!dog && r <= 70) co_await engine::seconds(2.0);
    }
}

void pet_touch::dirty_set() {
    const bool dog = dog_shown();
    // One call tints the body and tells whether the dirt effect is to be shown. The amount comes
    // from logo, the effect object from this component's field of the same name.
    bool dirt = view_of(dog).tint_by_cleanliness(dog ? logo::dirty : logo::cat_dirty);
    if (engine::GameObject* effect = dog ? dirty : cat_dirty) effect->set_active(dirt);
}

// Built anew at each call from the scene fields; the last value is the prefix that tells the dog's
// overlay frames from the cat's.
PetFigure pet_touch::view_of(bool dog) const {
    return dog ? PetFigure{pet, clothes, neck, hat, "dog_"}
               : PetFigure{cat_pet, cat_clothes, cat_neck, cat_hat, "cat_"};
}
