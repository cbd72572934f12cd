// The pools' set-up and the effect pools.
#include "shop/ObjPooling.h"

#include "home/UI.h"

namespace {

bool free_object(const engine::GameObject* o) { return !o->active_in_hierarchy(); }

std::string sparkle_name(size_t index) { return std::to_string(index) + "back"; }

// Every object of a pool, grown ones too, has a name of its own: its pool's name and its number there.
std::function<std::string(size_t)> numbered(const std::string& base) {
    return [base](size_t index) { return base + std::to_string(index); };
}

}  // namespace

void ObjPooling::awake() {
    current = this;
    RoomPools::current = this;

    for (int i = 0; i < PoolAmount_grade; ++i) {
        engine::GameObject& sparkle = make(PoolObj_grade, back_group, sparkle_name(PoolObjs_grade.size()), 1);
        sparkle.set_local_position({});
        PoolObjs_grade.push_back(&sparkle);
    }
    make_friend_rows(PoolObjs_friends, PoolObj_friends, friends_group, PoolAmount_friends, "friend");
    make_friend_rows(PoolObjs_message, PoolObj_message, message_group, PoolAmount_message, "message");
    make_friend_rows(PoolObjs_re_friends, PoolObj_re_friends, friends_group, PoolAmount_friends, "request");
    make_effects(PoolObjs_touch_heart, PoolObj_touch_heart, touch_group, PoolAmount_touch_heart,
                 "touch_heart", 4);
    make_effects(PoolObjs_fall, PoolObj_fall, fall_group, PoolAmount_fall, "fall", 1);
    make_effects(PoolObjs_heart, PoolObj_heart, touch_group, PoolAmount_touch, "heart", 4);
    make_effects(PoolObjs_drag, PoolObj_drag, touch_group, PoolAmount_drag, "drag", 0.5f);
    make_effects(PoolObjs_touch, PoolObj_touch, touch_group, PoolAmount_touch, "touch", 4);
    make_shop_rows();
    make_effects(PoolObjs_bubble, PoolObj_bubble, Play_Obj, PoolAmount_bubble, "bubble", 4);
    make_effects(PoolObjs_coin, PoolObj_coin, coin_group, PoolAmount_coin, "coin", 3);
    // The new rows' texts take the language's font.
    if (UI::scrip) UI::scrip->change_txt();
}

void ObjPooling::on_destroy() {
    if (current == this) current = nullptr;
    if (RoomPools::current == this) RoomPools::current = nullptr;
}

engine::GameObject& ObjPooling::make(const engine::Prefab& prefab, engine::GameObject* parent,
                                     const std::string& name, float scale) {
    engine::GameObject& o = engine::Engine::current().instantiate(prefab, parent);
    o.set_name(name);
    o.set_local_scale(scale);
    o.set_active(false);
    return o;
}

void ObjPooling::make_effects(std::vector<engine::GameObject*>& pool, const engine::Prefab& prefab,
                              engine::GameObject* parent, int amount, const std::string& name, float scale) {
    for (int i = 0; i < amount; ++i)
        pool.push_back(&make(prefab, parent, name + std::to_string(pool.size()), scale));
}

namespace {

void add_suffix_below(engine::GameObject& o, const std::string& suffix) {
    for (engine::GameObject* part : o.children()) {
        part->set_name(part->name() + suffix);
        add_suffix_below(*part, suffix);
    }
}

}  // namespace

void ObjPooling::name_parts_after(engine::GameObject& row, const std::string& row_name) {
    add_suffix_below(row, "_" + row_name);
}

engine::GameObject* ObjPooling::free_in(std::vector<engine::GameObject*>& pool, const Growth* growth) {
    for (engine::GameObject* o : pool) {
        if (free_object(o)) return o;
    }
    if (!growth) return nullptr;
    engine::GameObject& grown =
        make(*growth->prefab, growth->parent, growth->name(pool.size()), growth->scale);
    if (growth->at_origin) grown.set_local_position({});
    pool.push_back(&grown);
    return &grown;
}

engine::GameObject* ObjPooling::GetPooledObject_touch_heart() {
    const Growth growth{&PoolObj_touch_heart, touch_group, numbered("touch_heart"), 4};
    return free_in(PoolObjs_touch_heart, &growth);
}

engine::GameObject* ObjPooling::GetPooledObject_heart() { return free_in(PoolObjs_heart, nullptr); }

engine::GameObject* ObjPooling::GetPooledObject_drag() {
    const Growth growth{&PoolObj_drag, touch_group, numbered("drag"), 1};
    return free_in(PoolObjs_drag, &growth);
}

engine::GameObject* ObjPooling::GetPooledObject_touch() { return free_in(PoolObjs_touch, nullptr); }

engine::GameObject* ObjPooling::GetPooledObject_bubble() { return free_in(PoolObjs_bubble, nullptr); }

engine::GameObject* ObjPooling::GetPooledObject_coin() {
    const Growth growth{&PoolObj_coin, coin_group, numbered("coin"), 3};
    return free_in(PoolObjs_coin, &growth);
}

engine::GameObject* ObjPooling::GetPooledObject_fall() {
    const Growth growth{&PoolObj_fall, fall_group, numbered("fall"), 1};
    return free_in(PoolObjs_fall, &growth);
}

engine::GameObject* ObjPooling::GetPooledObject_grade() {
    const Growth growth{&PoolObj_grade, back_group, sparkle_name, 1, true};
    return free_in(PoolObjs_grade, &growth);
}

void ObjPooling::grade_reset() {
    for (engine::GameObject* sparkle : PoolObjs_grade) sparkle->set_active(false);
}
