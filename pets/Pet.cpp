/*
 * Runs what both pets do alike in the home room: idling, reacting to taps, catching treats, the
 * bath pose, and the switch between night and day. Control passes through the stored sequence
 * handles and the status text together. An action is put in `move`, and end_action brings the pet
 * back through basic_set to an idle chosen by household level. The bath leaves `move` empty, so
 * there the status alone marks the pet as taken. Scene pointers are mostly tested before use, so a
 * room without some object skips that effect.
 */
#include "pets/Pet.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "core/BoundedSum.h"
#include "core/WornItems.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pets/PetMessage.h"
#include "pets/PetNeeds.h"
#include "pets/PetPlace.h"
#include "pets/PetRoom.h"

using engine::GameObject;
using engine::Routine;

namespace {

// Clears the handle as well as stopping it, because a handle that is still set reads as a running
// sequence, and a stale `move` would keep the pet busy.
void stop(engine::RoutineHandle& handle) {
    if (handle) handle.stop();
    handle = {};
}

void show_object(engine::Image* image, bool shown) {
    if (image) image->game_object().set_active(shown);
}

// Spherical interpolation between two vectors: the direction turns at an even rate, the length changes
// linearly.
engine::Vec3 slerp(engine::Vec3 a, engine::Vec3 b, float t) {
    auto length = [](engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); };
    auto dot = [](engine::Vec3 u, engine::Vec3 v) { return u.x * v.x + u.y * v.y + u.z * v.z; };
    float la = length(a), lb = length(b);
    // A vector of almost no length has no direction to turn, and dividing by its length would blow
    // up, so the plain linear blend is used.
    if (la < 1e-6f || lb < 1e-6f) return engine::lerp(a, b, t);
    engine::Vec3 ua = a * (1 / la), ub = b * (1 / lb);
    // Rounding can push the product of two unit vectors slightly past 1, where acos gives NaN.
    float cosine = std::clamp(dot(ua, ub), -1.0f, 1.0f);
    // The part of `ub` at right angles to `ua`; together they span the plane of the turn. From
    // (1,0,0) to (0,2,0) at t = 0.5, the angle is 45 degrees and the length 1.5, giving about
    // (1.06, 1.06, 0).
    engine::Vec3 across = ub - ua * cosine;
    float across_length = length(across);
    // Parallel or exactly opposite vectors leave no sideways part, so no plane of turning is
    // defined.
    if (across_length < 1e-6f) return engine::lerp(a, b, t);
    float angle = std::acos(cosine) * t;
    engine::Vec3 direction = ua * std::cos(angle) + across * (std::sin(angle) / across_length);
    return direction * (la + (lb - la) * t);
}

// Accepts a text only when all of it is one int: "12" gives 12, while "", "12a", "+5" and a number
// too large for int give nothing. "-3" does pass, so callers must check the range themselves.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Handles ----------------------------------------------------------------------

void Pet::stop_basic() { stop(basic); }
void Pet::stop_move() { stop(move); }
void Pet::stop_main() { stop(main); }

void Pet::restart_main() {
    // Without this stop the old loop would run on beside the new one, and both would pick actions.
    stop(main);
    main = start_routine(main_ani());
}

void Pet::start_action(Routine action) {
    stop(basic);
    move = start_routine(std::move(action));
}

void Pet::end_action(std::string reward) {
    // The reward starts while the status still names the action; basic_set in the overload below
    // then changes it to "basic" and starts the idle's own reward.
    start_routine(profile(std::move(reward)));
    end_action();
}

void Pet::end_action() {
    basic_set();
    // The handle is cleared, not stopped, so an action can call this from inside its own sequence
    // and still run to its end.
    move = {};
}

void Pet::show_worn_overlays() {
    const std::array<int, 3> worn = WornItems::of(kind() == PetKind::dog);
    // The layers stand in the slot order of WornItems::of: clothes, neck, hat. A slot of 0 is
    // skipped and its overlay left as it was, so this shows items but hides none.
    engine::Image* const layers[] = {clothes, neck, hat};
    for (size_t slot = 0; slot < worn.size(); ++slot) {
        if (worn[slot] != 0) show_object(layers[slot], true);
    }
}

// Idle, tint, bath pose, tap ------------------------------------------------------

void Pet::basic_set() {
    set_status("basic");
    stop(basic);
    // The level is read at this moment: 0 or 1 gives the timid idle, 2 and up the pet's own
    // choice.
    basic = start_routine(logo::level <= 1 ? scared_ani() : idle_choice());
}

void Pet::begin_idle() {
    set_status("basic");
    start_routine(profile("basic"));
    place_at(basic_space);
    sort_room();
}

Routine Pet::scared_ani() {
    begin_idle();
    for (;;) {
        const std::array<engine::Sprite, 2> pair{scared[0], scared[1]};
        for (const engine::Sprite& frame : pair) {
            show_body(frame);
            co_await engine::seconds(0.2);
        }
        // Looked at once per pair of frames, so a rise to level 2 is noticed within about 0.4
        // seconds. basic_set puts the new idle in `basic`, and this sequence must return at once
        // or both would draw the body.
        if (logo::level >= 2) {
            basic_set();
            co_return;
        }
    }
}

void Pet::apply_dirt_tint() {
    bool dirty = figure().tint_by_cleanliness(PetNeeds::of(kind()).dirty);
    if (dirty_effect) dirty_effect->set_active(dirty);
}

void Pet::shower() {
    // A higher `dirty` value means a cleaner pet: 0.5 still gets the bath, 0.51 does not.
    if (status() != "basic" || PetNeeds::of(kind()).dirty > 0.5f) return;
    for (engine::Image* image : {clothes, neck, hat}) show_object(image, false);
    set_status("shower");
    stop(move);
    stop(basic);
    // With the decision loop stopped too, no new action can break the bath pose; someone has to
    // call restart_main afterwards.
    stop(main);
    auto p = game_object().local_position();
    game_object().set_local_position({0, -200, p.z});
    show_body(bath_frame());
}

void Pet::tap() {
    std::string now = status();
    if (now == "sleep") {
        if (PetRoom::current) PetRoom::current->play_wake_sound();
        stop(basic);
        stop(move);
        // Stretching counts as an action and goes into `move`, so the waking pet is busy until it
        // ends. The reactions below go into `basic` and leave the pet free.
        move = start_routine(stretching_ani());
    } else if (now == "basic") {
        stop(basic);
        stop(move);
        PetNeeds needs = PetNeeds::of(kind());
        // The lowest of three needs decides; cleanliness plays no part. With feel 0.6, hungry 0.1
        // and energy 0.9 the low is 0.1, which gives angry_ani(0); at 0 it is angry_ani(1), and
        // above 0.15 happy_ani.
        float low = std::min({static_cast<float>(needs.feel), static_cast<float>(needs.hungry),
                              static_cast<float>(needs.energy)});
        basic = start_routine(low <= 0 ? angry_ani(1) : low <= 0.15f ? angry_ani(0) : happy_ani());
    } else if (move) {
        show_pet_message(0);
    }
}

// Treats ------------------------------------------------------------------------

void Pet::catch_treat(GameObject& treat) {
    if (treat.tag() != "biscuit") return;
    // The bath clears `move`, so its status has to be tested separately.
    if (move || status() == "shower") {
        show_pet_message(0);
        return;
    }
    auto* image = treat.get_component<engine::Image>();
    // The treat object's name is its bag slot number: "3" means pocket_num[3]. Every check comes
    // before the first change, so a refused treat costs nothing.
    auto slot = whole_number(treat.name());
    if (!image || !slot || *slot < 0 || *slot >= static_cast<int>(logo::pocket_num.size())) return;
    std::string digits;
    // Gathers the digits of the sprite's name, wherever they stand, into the treat's kind:
    // "biscuit_12" gives 12. A name without digits is refused.
    for (char ch : image->sprite.name()) {
        if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
    }
    auto treat_kind = whole_number(digits);
    if (!treat_kind) return;

    // Keeps the bag's treat from being touched during the flight; treat_flight turns this on
    // again.
    image->raycast_target = false;
    if (PetRoom::current) treat.set_position(PetRoom::current->bag_drag_start());
    // `sp` must be set before the animation starts, since treat_flight draws the flying treat with
    // it.
    sp = image->sprite;
    name_num = *slot;
    add_bounded(logo::pocket_num[static_cast<size_t>(name_num)], -1);
    logo::pocket_set();
    logo::biscuit_choice = *treat_kind;
    stop(basic);
    if (biscuit) biscuit->set_active(true);
    move = start_routine(treat_animation(treat));
    if (PetRoom::current) PetRoom::current->refresh_bag_slot(name_num);
}

void Pet::on_trigger_enter_2d(engine::Collider2D& other) { catch_treat(other.game_object()); }

Routine Pet::treat_flight(GameObject& treat) {
    auto* treat_image = treat.get_component<engine::Image>();
    // The treat may be destroyed during the waits below, so its image is touched afterwards only
    // if the object still lives.
    auto weak_treat = treat.weak();
    startTime = static_cast<float>(engine::time());
    if (biscuit && start && end) {
        if (auto* image = biscuit->get_component<engine::Image>()) image->set_sprite(sp);
        biscuit->set_position(start->position());
        engine::Vec3 from = start->position(), to = end->position();
        // Lowering the centre by one unit makes the path bend upwards. From (-2,0) to (2,0) the
        // centre is (0,-1), and halfway the treat is at about (0, 1.24).
        engine::Vec3 centre = (from + to) * 0.5f - engine::Vec3{0, 1, 0};
        // The flight runs towards larger x and ends within 0.2 of the target. The factor 2 below
        // completes the arc in half of journeyTime, so 0.5 seconds at the default of 1.
        while (biscuit->position().x < to.x - 0.2f) {
            co_await engine::next_frame();
            float t =
                std::clamp(2 * (static_cast<float>(engine::time()) - startTime) / journeyTime, 0.0f, 1.0f);
            biscuit->set_position(centre + slerp(from - centre, to - centre, t));
        }
        biscuit->set_active(false);
    }
    if (!weak_treat.expired() && treat_image) treat_image->raycast_target = true;
    treat_landed();
}

// Night and day -------------------------------------------------------------------

void Pet::night_rule() {
    // Night waits for the other pet if it is adopted and awake. Day has no such test: either pet
    // waking brings it.
    if (other_status() != "sleep" && other_adopted()) return;
    if (dark_win) dark_win->set_active(true);
    stop_sound_named("background_" + std::to_string(static_cast<int>(logo::back_sound_select)));
    // The second pet to fall asleep finds the music playing and does not start it again.
    if (!sound_playing(sleep_bgm.name())) play_pet_sound(sleep_bgm, "bgm", 0.4f, true);
}

void Pet::day_rule() {
    if (dark_win) dark_win->set_active(false);
    stop_sound_named(sleep_bgm.name());
    int track = logo::back_sound_select;
    if (!sound_playing("background_" + std::to_string(track)) && PetRoom::current) {
        PetRoom::current->play_room_music(track);
    }
    stop_sound_named("dog_sleep");
}

// Frames and places ---------------------------------------------------------------

PetFigure Pet::figure() const {
    return {body_image(), clothes, neck, hat, kind() == PetKind::dog ? "dog_" : "cat_"};
}

void Pet::place_at(GameObject* anchor) {
    if (anchor) stand_pet_at(game_object(), anchor->position());
}

void Pet::place_behind(GameObject* object) {
    // Sibling indices compare only under one parent, so an object elsewhere leaves the order
    // unchanged.
    if (object && object->parent() == game_object().parent()) {
        game_object().set_sibling_index(object->sibling_index() - 1);
    }
}

void Pet::place_behind(RoomObject object) {
    if (PetRoom::current) place_behind(PetRoom::current->room_object(object));
}

void Pet::place_in_front(RoomObject room_object) {
    if (!PetRoom::current) return;
    GameObject* object = PetRoom::current->room_object(room_object);
    if (object && object->parent() == game_object().parent()) {
        game_object().set_sibling_index(object->sibling_index() + 1);
    }
}

engine::Vec2 Pet::saved_place(RoomObject object) {
    return {logo::interior_location_x[index_of(object)], logo::interior_location_y[index_of(object)]};
}

void Pet::sort_room() {
    if (PetRoom::current) PetRoom::current->set_obj_y();
}

// Creation and start -----------------------------------------------------------------

void Pet::awake() {
    count_days();
    // Weak references let the registry notice that a pet is gone; a missing overlay gives an empty
    // one.
    auto weak = [](engine::Image* image) {
        return image ? image->game_object().weak() : std::weak_ptr<GameObject>{};
    };
    // The sprite registry's item loaders dress the live pet through these.
    (kind() == PetKind::dog ? resco_sc::dog_worn_images : resco_sc::cat_worn_images) = {
        weak(clothes), weak(neck), weak(hat)};
}

void Pet::start_in_room() {
    restore_poos();
    level_up_if_risen();
    start_routine(profile("pass"));
    apply_dirt_tint();
    if (logo::level >= 15 && coin_adopt) coin_adopt->set_active(false);
}

void Pet::count_days() {
    PetNeeds needs = PetNeeds::of(kind());
    if (needs.adopted != 1) return;
    auto today = engine::DateTime::parse(engine::current_engine().device_clock().now_local().to_text());
    auto adopted = engine::DateTime::parse(needs.start_date.get());
    if (!adopted) {
        // An older date text lacks its seconds; the repair is kept only when it parses.
        std::string repaired = needs.start_date.get() + "-10";
        adopted = engine::DateTime::parse(repaired);
        if (adopted) needs.start_date = repaired;
    }
    day = 0;
    if (today && adopted) {
        // Times of day are dropped so the count turns at midnight: adopted on the 1st at 23:50,
        // the pet has `day` 1 at 00:10 on the 2nd, and the label shows 2.
        engine::DateTime today_date{today->year, today->month, today->day};
        engine::DateTime adopted_date{adopted->year, adopted->month, adopted->day};
        // A clock set before the adoption date still counts the first day.
        day = std::max(0, static_cast<int>(today_date.seconds_since(adopted_date) / 86400));
    }
    if (date) date->text = std::to_string(day + 1) + std::string(in_language("일", "", "Day"));
}

void Pet::restore_poos() {
    const auto& flags = PetNeeds::of(kind()).poo;
    for (size_t k = 0; k < poo.size(); ++k) {
        if (flags[k] && poo[k]) poo[k]->set_active(true);
    }
}

void Pet::level_up_if_risen() {
    // A rise of several levels still starts one animation; equal levels start none.
    if (logo::temp_level < logo::level) start_routine(levelup_ani());
}
