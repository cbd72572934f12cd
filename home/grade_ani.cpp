/*
 * Keeps one pet's sparkles going with a single endless routine and a pool of reusable objects. On
 * start the emitter fills its pool, takes the static slot of its pet and launches back_ani if
 * effects are on and the grade is at least 300. The handle ani doubles as the running flag:
 * back_ani clears it before ending by itself, and sparkle() starts a new loop only when it is
 * empty. Toggling the effects setting later therefore needs only a call to sparkle().
 */
#include "home/grade_ani.h"

#include <string>

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "home/RoomPets.h"

// With no star assigned this is false, so the emitter counts as the cat's.
bool grade_ani::is_dog() const { return star && star->name() == "Dog"; }

engine::GameObject& grade_ani::make_sparkle(int number) {
    engine::GameObject& sparkle = engine::Engine::current().instantiate(PoolObj_back, back_group);
    // Each pet's sparkles have names of their own, apart from the other pet's and the pools' "0back", ...
    sparkle.set_name((is_dog() ? "dog_" : "cat_") + std::to_string(number) + "back");
    // A sparkle starts hidden because the pool search takes a hidden object for a free one.
    sparkle.set_active(false);
    sparkle.set_local_scale({1, 1, 1});
    sparkle.set_local_position({0, 0, 0});
    PoolObjs_back.push_back(&sparkle);
    return sparkle;
}

void grade_ani::start() {
    for (int k = 0; k < PoolAmount_back; ++k) make_sparkle(k);
    ani = {};
    (is_dog() ? scrip_dog : scrip_cat) = this;
    if (!logo::effect) return;
    int grade = is_dog() ? logo::dog_grade : logo::cat_grade;
    if (grade >= 300) ani = start_routine(back_ani());
}

void grade_ani::on_destroy() {
    // The comparison keeps an emitter that has since taken the slot from being cleared by the
    // older one's end.
    if (scrip_dog == this) scrip_dog = nullptr;
    if (scrip_cat == this) scrip_cat = nullptr;
}

void grade_ani::sparkle(grade_ani* emitter) {
    if (emitter && !emitter->ani) emitter->ani = emitter->start_routine(emitter->back_ani());
}

engine::GameObject* grade_ani::GetPooledObject_back() {
    for (engine::GameObject* sparkle : PoolObjs_back) {
        if (!sparkle->active_in_hierarchy()) return sparkle;
    }
    // With all ten sparkles (0 to 9) showing, the pool grows by one numbered 10.
    return &make_sparkle(static_cast<int>(PoolObjs_back.size()));
}

void grade_ani::off_back() {
    for (engine::GameObject* sparkle : PoolObjs_back) sparkle->set_active(false);
}

engine::Routine grade_ani::back_ani() {
    engine::Random& random = engine::effect_random();
    while (true) {
        if (!logo::effect) {
            off_back();
            ani = {};
            co_return;
        }
        bool dog = is_dog();
        bool bathing = room_pets::status(dog ? PetKind::dog : PetKind::cat) == "shower";
        // Pausing polls every 0.3 s instead of ending the loop, so the sparkles come back without
        // anyone restarting them.
        if (!star || !star->active_self() || bathing) {
            off_back();
            co_await engine::seconds(0.3);
            continue;
        }
        engine::GameObject* sparkle = GetPooledObject_back();
        sparkle->set_active(true);
        auto* image = sparkle->get_component<engine::Image>();
        if (image) image->color = {1, 1, 1, 1};
        sparkle->set_local_position({static_cast<float>(random.range_int(-40, 40)),
                                     static_cast<float>(random.range_int(-50, 40)), 0});
        int grade = dog ? logo::dog_grade : logo::cat_grade;
        // start lets in every grade from 300 up, but only 300 and 1000 have sprites. A grade of
        // 500 gets here in its first round, hides the sparkle just shown and ends.
        if (grade != 300 && grade != 1000) {
            ani = {};
            off_back();
            co_return;
        }
        const auto& set = grade == 300 ? R_sp : S_sp;
        if (image) image->sprite = set[static_cast<size_t>(random.range_int(0, 2))];
        co_await engine::seconds(0.3);
    }
}
