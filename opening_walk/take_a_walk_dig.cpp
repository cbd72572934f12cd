// Digging at a spot: the pet's bookkeeping, its dig and idle animations, and the finds.
#include <algorithm>

#include "core/GameClock.h"
#include "core/PetFrame.h"
#include "core/logo.h"
#include "core/resco_sc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "opening_walk/name_number.h"
#include "opening_walk/take_a_walk.h"
#include "opening_walk/walk_finds.h"

namespace {

// The worn-item layers first, then the body, all at the same frame.
template <size_t Worn, size_t Body>
void show_frames(const take_a_walk& walk, const std::array<const Frames<Worn>*, 3>& worn, int worn_index,
                 const Frames<Body>& body, int body_index) {
    // The worn layers and the body take separate indices because their sets are numbered
    // differently: the cat's dig pairs worn frame 10 with body frame 18.
    const size_t w = static_cast<size_t>(worn_index);
    show_pet_frame(walk.clothes, (*worn[0])[w]);
    show_pet_frame(walk.neck, (*worn[1])[w]);
    show_pet_frame(walk.hat, (*worn[2])[w]);
    show_pet_frame(walk.get_component<engine::Image>(), body[static_cast<size_t>(body_index)]);
}

// Picks one animation by member pointer from the three worn layers. The order clothes, neck, hat
// must match the order in which show_frames reads them. Only pointers into resco_sc are returned,
// so no frames are copied.
template <size_t N>
std::array<const Frames<N>*, 3> dog_worn(Frames<N> DogItemFrames::*animation) {
    return {&(resco_sc::dog_clothes.*animation), &(resco_sc::dog_neck.*animation),
            &(resco_sc::dog_hat.*animation)};
}

template <size_t N>
std::array<const Frames<N>*, 3> cat_worn(Frames<N> CatItemFrames::*animation) {
    return {&(resco_sc::cat_clothes.*animation), &(resco_sc::cat_neck.*animation),
            &(resco_sc::cat_hat.*animation)};
}

}  // namespace

void take_a_walk::place_click(engine::Vec3 num, int spot) {
    // One dig runs at a time: a tap during a dig is dropped before anything is moved, hidden or
    // paid.
    if (digging.running() || spot < 0 || spot >= static_cast<int>(place.size())) return;
    engine::Vec3 at = local_of_pixels(num);
    engine::Vec3 own = game_object().local_position();
    // Only x and y follow the tap; the pet keeps its own z.
    game_object().set_local_position({at.x, at.y, own.z});
    if (place[static_cast<size_t>(spot)]) place[static_cast<size_t>(spot)]->set_active(false);
    dig_at(num, 0.05f);
}

void take_a_walk::place_click_btn(engine::GameObject& btn) {
    if (digging.running()) return;
    check_set = 0;
    // A name without a number falls back to spot 0, and a number outside the range goes to the
    // nearest end, so the index below stays within 0 to 4.
    const int spot =
        std::clamp(name_number(btn.name()).value_or(0), 0, static_cast<int>(place_easy.size()) - 1);
    game_object().set_position(btn.position());
    if (place_easy[static_cast<size_t>(spot)]) place_easy[static_cast<size_t>(spot)]->set_active(false);
    engine::Input& input = engine::Engine::current().input();
    // The pet stands at the button, but the finds start from the pointer, which has to be turned
    // from canvas units into pixels first. A dig here passes 0.02 as its energy cost, against 0.05
    // in the camera view.
    dig_at(pixels_of_canvas(input.pointer_position()), 0.02f);
}

// What every dig does once the pet stands at its spot, in one change of the profile. The full-count test
// comes before the dig spends its spot, so the dig that breaks a full count starts the countdown,
// online or not.
void take_a_walk::dig_at(engine::Vec3 pixels, float energy_cost) {
    logo::transaction([&] {
        if (dust) dust->set_active(true);
        const bool is_dog = dog();
        walk_finds::pay_dig(is_dog, energy_cost);
        SpotStock pet_spots = stock();
        // A dig from 5 spots starts the 20-minute step. A dig from 4 leaves the running step
        // alone, since starting it again would lengthen the wait for the spot already due.
        if (pet_spots.full()) {
            const std::string now = GameClock::sever_time();
            pet_spots.start_step(now);
            time_ani = start_routine(timer(now));
        }
        engine::Vec3 at{pixels.x, pixels.y, 0};
        // Both click handlers test this handle, so new digs are refused until the routine ends.
        digging = start_routine(is_dog ? digging_ani(at) : cat_digging_ani(at));
    });
}

// A find is paid the moment it is drawn; the bounce that follows is only its picture, so leaving the
// walk while a drop is in the air loses nothing.
void take_a_walk::credit_find(engine::Vec3 number, float z) {
    const bool found_coin = walk_finds::draw_find(engine::game_random()) == walk_finds::Find::coin;
    coin = found_coin ? GetPooledObject_coin() : GetPooledObject_ruby();
    // With no drop free in the pool only the picture is skipped; the find has already been drawn
    // and paid.
    if (!coin) return;
    engine::Vec3 at = local_of_pixels(number);
    coin->set_local_position({at.x, at.y, z});
    coin->set_active(true);
    engine::GameObject* icon = found_coin ? coin_icon : ruby_icon;
    if (icon) start_routine(coin_move(*coin, number, *icon));
}

engine::Routine take_a_walk::digging_ani(engine::Vec3 number) {
    SpotStock::of(true).spend();
    write_count();
    // The idle loop never ends by itself and writes the same image layers, so it has to stop
    // before the dig frames are shown.
    sit.stop();
    sit = {};
    const int amount = walk_finds::finds_of_dig(engine::game_random());
    for (int find = 0; find < amount; ++find) {
        // Eight frames of 0.07 s make 0.56 s per find, and frame 3 comes up three times, giving
        // three dig sounds. The find is credited only after its strokes.
        for (int frame : {0, 1, 2, 3, 2, 3, 2, 3}) {
            show_frames(*this, dog_worn(&DogItemFrames::digging), frame, resco_sc::digging_sprite, frame);
            if (frame == 3) play_sound(dig_1);
            co_await engine::seconds(0.07);
        }
        credit_find(number, 0);
    }
    // Counts one dig however many finds it gave.
    walk_finds::count_dig();
    engine::Vec3 own = game_object().local_position();
    // The pet goes back to its parent's origin with its z kept, and only then does the idle loop
    // start again.
    game_object().set_local_position({0, 0, own.z});
    sit = start_routine(sit_ani());
    if (dust) dust->set_active(false);
}

// Follows the same order as digging_ani with the cat's frames. Each find takes two cycles of two
// 0.2 s strokes, 0.8 s in all.
engine::Routine take_a_walk::cat_digging_ani(engine::Vec3 number) {
    SpotStock::of(false).spend();
    write_count();
    sit.stop();
    sit = {};
    const int amount = walk_finds::finds_of_dig(engine::game_random());
    for (int find = 0; find < amount; ++find) {
        for (int cycle = 0; cycle < 2; ++cycle) {
            play_sound(dig_1);
            show_frames(*this, cat_worn(&CatItemFrames::digging), 10, resco_sc::poo_sprite, 18);
            co_await engine::seconds(0.2);
            play_sound(dig_2);
            show_frames(*this, cat_worn(&CatItemFrames::digging), 11, resco_sc::poo_sprite, 19);
            co_await engine::seconds(0.2);
        }
        credit_find(number, 100);
    }
    walk_finds::count_dig();
    engine::Vec3 own = game_object().local_position();
    game_object().set_local_position({0, 0, own.z});
    sit = start_routine(cat_sit_ani());
    if (dust) dust->set_active(false);
}

// Bounces the drop sideways for five hops of 0.15 s, then hides it. The target does not steer the
// path; its name only picks the sound.
engine::Routine take_a_walk::coin_move(engine::GameObject& coin_, engine::Vec3 num,
                                       engine::GameObject& taget) {
    const float base = local_of_pixels(num).y;
    float offset = 0;
    const bool even = name_number(coin_.name()).value_or(0) % 2 == 0;
    const int drift = engine::effect_random().range_int(10, 30);
    // The number in the drop's name sets the side, so even and odd drops part ways. The step is
    // subtracted twice per hop: a step of 20 carries an even drop 200 units towards lower x.
    const float step = static_cast<float>(even ? drift : -drift);
    for (int hop = 0; hop < 5; ++hop) {
        coin_.set_local_position({coin_.local_position().x - step, base + offset, 0});
        co_await engine::seconds(0.1);
        coin_.set_local_position({coin_.local_position().x - step, base - 120, 0});
        co_await engine::seconds(0.05);
        // The top of each hop sinks by 30 while the bottom stays at base - 120. The tops are 0,
        // -30, -60, -90 and -120 from base, so the fifth hop is flat.
        offset -= 30;
    }
    play_sound(taget.name() == "coin_icon" ? coin_sound : ruby_Get);
    coin_.set_active(false);
}

engine::Routine take_a_walk::sit_ani() {
    for (int i = 0;; i = (i + 1) % 12) {
        // The worn layers have two poses for the body's twelve frames: pose 1 goes with body
        // frames 2, 3, 8 and 9, pose 0 with the rest. The loop runs until sit is stopped.
        show_frames(*this, dog_worn(&DogItemFrames::sitdown), i == 2 || i == 3 || i == 8 || i == 9 ? 1 : 0,
                    resco_sc::dog_sit_sprite, i);
        co_await engine::seconds(0.1);
    }
}

engine::Routine take_a_walk::cat_sit_ani() {
    for (int i = 0;; i = (i + 1) % 5) {
        // Body frames 0 to 4 pair with worn frames 0, 0, 1, 2, 3, so the first worn pose is held
        // for two steps.
        show_frames(*this, cat_worn(&CatItemFrames::sitdown), i <= 1 ? 0 : i - 1, resco_sc::sit_sprite, i);
        co_await engine::seconds(0.5);
    }
}
