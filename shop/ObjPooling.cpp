// The pools' set-up and the effect pools.
#include "shop/ObjPooling.h"

#include "engine/object/Pool.h"
#include "home/RoomCalls.h"

namespace {

using engine::pool::Free;

// A sparkle of a grade's stars is named by its number first ("0back", "1back", ...).
std::string sparkle_name(size_t index) { return std::to_string(index) + "back"; }

}  // namespace

// Fills the pools up front and publishes this object through both current pointers before anything
// is made. The amounts are starting sizes for pools that can grow and fixed limits for the others.
void ObjPooling::awake() {
    current = this;
    RoomPools::current = this;

    for (int i = 0; i < PoolAmount_grade; ++i) add_sparkle();
    make_effects(PoolObjs_touch_heart, {&PoolObj_touch_heart, touch_group, 4}, PoolAmount_touch_heart);
    make_effects(PoolObjs_fall, {&PoolObj_fall, fall_group, 1}, PoolAmount_fall);
    make_effects(PoolObjs_heart, {&PoolObj_heart, touch_group, 4}, PoolAmount_touch);
    make_effects(PoolObjs_drag, {&PoolObj_drag, touch_group, 0.5f}, PoolAmount_drag);
    make_effects(PoolObjs_touch, {&PoolObj_touch, touch_group, 4}, PoolAmount_touch);
    make_shop_rows();
    make_effects(PoolObjs_bubble, {&PoolObj_bubble, Play_Obj, 4}, PoolAmount_bubble);
    make_effects(PoolObjs_coin, {&PoolObj_coin, coin_group, 3}, PoolAmount_coin);
    // The new rows' texts take the language's font.
    room::refresh_fonts();
}

// Clears a pointer only if it still leads here. If another instance has run awake in the meantime,
// it has put itself there and must stay reachable.
void ObjPooling::on_destroy() {
    if (current == this) current = nullptr;
    if (RoomPools::current == this) RoomPools::current = nullptr;
}

engine::GameObject& ObjPooling::make(const engine::Prefab& prefab, engine::GameObject* parent,
                                     const std::string& name, float scale) {
    engine::GameObject& o = engine::pool::make_copy(prefab, parent, name);
    o.set_local_scale(scale);
    return o;
}

engine::GameObject& ObjPooling::add_effect(std::vector<engine::GameObject*>& pool, const Effect& effect) {
    // An effect's copies carry their number right after the template's name ("bubble0").
    engine::GameObject& o = engine::pool::add(pool, *effect.prefab, effect.parent, "");
    o.set_local_scale(effect.scale);
    return o;
}

// Adds to what the pool already holds, so calling it twice for one pool makes twice the copies.
void ObjPooling::make_effects(std::vector<engine::GameObject*>& pool, const Effect& effect, int amount) {
    for (int i = 0; i < amount; ++i) add_effect(pool, effect);
}

engine::GameObject& ObjPooling::add_sparkle() {
    // The size is read before the new sparkle is added, so numbering starts at 0 and goes on
    // without gaps when the pool grows later.
    engine::GameObject& sparkle = make(PoolObj_grade, back_group, sparkle_name(PoolObjs_grade.size()), 1);
    sparkle.set_local_position({});
    PoolObjs_grade.push_back(&sparkle);
    return sparkle;
}

// A free object is reused first. With none left, a pool given a growth recipe gets one more copy,
// while a null recipe means a fixed pool and a null result. The object is not activated here, so
// the caller has to show it, or the next request may hand out the same one.
engine::GameObject* ObjPooling::free_in(std::vector<engine::GameObject*>& pool, const Effect* growth) {
    if (engine::GameObject* o = engine::pool::first_free(pool, Free::hidden_in_hierarchy)) return o;
    return growth ? &add_effect(pool, *growth) : nullptr;
}

engine::GameObject* ObjPooling::GetPooledObject_touch_heart() {
    const Effect growth{&PoolObj_touch_heart, touch_group, 4};
    return free_in(PoolObjs_touch_heart, &growth);
}

// This pool does not grow, and neither do those for touch and bubble: callers must expect null
// when their objects are in use.
engine::GameObject* ObjPooling::GetPooledObject_heart() { return free_in(PoolObjs_heart, nullptr); }

engine::GameObject* ObjPooling::GetPooledObject_drag() {
    const Effect growth{&PoolObj_drag, touch_group, 1};
    return free_in(PoolObjs_drag, &growth);
}

engine::GameObject* ObjPooling::GetPooledObject_touch() { return free_in(PoolObjs_touch, nullptr); }

engine::GameObject* ObjPooling::GetPooledObject_bubble() { return free_in(PoolObjs_bubble, nullptr); }

engine::GameObject* ObjPooling::GetPooledObject_coin() {
    // Repeats the parent and scale from awake, so a coin added later matches the first ones.
    const Effect growth{&PoolObj_coin, coin_group, 3};
    return free_in(PoolObjs_coin, &growth);
}

engine::GameObject* ObjPooling::GetPooledObject_fall() {
    const Effect growth{&PoolObj_fall, fall_group, 1};
    return free_in(PoolObjs_fall, &growth);
}

// Does not go through free_in, because sparkles carry their number in front of the name and
// add_effect would name a new one differently.
engine::GameObject* ObjPooling::GetPooledObject_grade() {
    if (engine::GameObject* o = engine::pool::first_free(PoolObjs_grade, Free::hidden_in_hierarchy)) return o;
    return &add_sparkle();
}

// Hiding the sparkles gives them back to the pool; they stay in the list and are found again by
// the next request.
void ObjPooling::grade_reset() {
    for (engine::GameObject* sparkle : PoolObjs_grade) sparkle->set_active(false);
}
