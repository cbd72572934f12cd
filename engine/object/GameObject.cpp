/*
 * Keeps the object tree and what is derived from it. Parents own their children, the scene owns
 * the roots, and parent_ is a plain back pointer, so a move must change both sides. The active
 * state is cached in each node and refreshed downwards, while world transforms are computed on
 * each call by walking up the parents. Changes of order or activity are reported to the engine, if
 * there is one, after the tree is consistent again.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

void GameObject::refresh_hierarchy_activity() {
    const bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
    // An unchanged result ends the walk, since nothing below can change either. A child whose own
    // flag is off stops it the same way when its parent is shown.
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    for (auto& c : children_) c->refresh_hierarchy_activity();
}

void GameObject::set_active(bool active) {
    if (active == active_self_) return;
    bool was = active_in_hierarchy();
    active_self_ = active;
    refresh_hierarchy_activity();
    bool now = active_in_hierarchy();
    // Under a hidden parent only the own flag changes, and the engine hears nothing until the
    // object really appears or disappears.
    if (was != now && Engine::exists()) Engine::current().object_activation_changed(*this, now);
}

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> list;
    list.reserve(children_.size());
    for (auto& c : children_) list.push_back(c.get());
    return list;
}

int GameObject::sibling_index() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::set_sibling_index(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto& same = list;
    auto it = std::find_if(same.begin(), same.end(), [this](auto& p) { return p.get() == this; });
    if (it == same.end()) return;
    // This copy of the shared pointer keeps the object alive while it is in no list.
    auto self = *it;
    same.erase(it);
    // The index counts places after the removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    if (index < 0 || index > static_cast<int>(same.size())) index = static_cast<int>(same.size());
    same.insert(same.begin() + index, std::move(self));
    if (Engine::exists()) Engine::current().tree_order_changed();
}

// Uses parent_ to find the list, so it must run before parent_ is changed. It leaves parent_
// itself as it was.
void GameObject::detach_from_parent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::erase_if(list, [this](auto& p) { return p.get() == this; });
}

void GameObject::set_scene_recursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->set_scene_recursive(scene);
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
    // Moving an object under itself or a descendant would make a cycle, and the walks up the
    // parents would never end.
    if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
    // The world position and activity must be read while the old parent is still in place.
    Vec3 world = position();
    bool was = active_in_hierarchy();
    // Detaching removes the list's owning pointer, so this one keeps the object alive until it is
    // in its new list.
    auto self = shared_from_this();
    detach_from_parent();
    parent_ = parent;
    if (parent) {
        set_scene_recursive(parent->scene_);
        parent->children_.push_back(self);
    } else {
        scene_->roots_.push_back(self);
    }
    // parent_ is already the new one here, so the world position is converted into the new
    // parent's space. Without keep_world the local position stays and the object may jump.
    if (keep_world) set_position(world);
    refresh_hierarchy_activity();
    if (Engine::exists()) Engine::current().tree_order_changed();
    bool now = active_in_hierarchy();
    if (was != now && Engine::exists()) Engine::current().object_activation_changed(*this, now);
}

bool GameObject::is_descendant_of(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

GameObject* GameObject::find_child(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        // "panel/ok" gives the head "panel" and leaves "ok" for the next round. An empty path
        // never enters the loop and returns this object.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        // The first sibling of that name is taken for good: if the rest of the path isn't below
        // it, a later namesake is not tried.
        for (auto& c : node->children_) {
            if (c->name_ == head) {
                next = c.get();
                break;
            }
        }
        if (!next) {
            // A bare name also matches any descendant.
            if (node == this && path.empty()) {
                GameObject* deep = nullptr;
                visit_depth_first([&](const GameObject& o) {
                    // Once a match is set, the remaining visits return at once, so the first match
                    // in draw order stays.
                    if (deep) return false;
                    if (&o != this && o.name_ == head) deep = const_cast<GameObject*>(&o);
                    return true;
                });
                return deep;
            }
            return nullptr;
        }
        node = next;
    }
    return const_cast<GameObject*>(node);
}

Transform2D GameObject::local_transform() const {
    return Transform2D::from(local_position_.xy(), local_rotation_, {local_scale_.x, local_scale_.y});
}

Transform2D GameObject::world_transform() const {
    Transform2D t = local_transform();
    for (const GameObject* o = parent_; o; o = o->parent_) t = o->local_transform().then(t);
    return t;
}

// Only x and y go through the parents' transforms; z is the local value, and set_position stores
// it unchanged too.
Vec3 GameObject::position() const {
    Vec2 p = parent_ ? parent_->world_transform().apply(local_position_.xy()) : local_position_.xy();
    return {p.x, p.y, local_position_.z};
}

void GameObject::set_position(Vec3 world) {
    Vec2 p = parent_ ? parent_->world_transform().inverse().apply(world.xy()) : world.xy();
    local_position_ = {p.x, p.y, world.z};
}

float GameObject::rotation() const { return world_transform().rotation_degrees(); }

// Multiplies the scales axis by axis and ignores rotation: 0.5 under a parent of 2 gives 1.
Vec3 GameObject::lossy_scale() const {
    Vec3 s = local_scale_;
    for (const GameObject* o = parent_; o; o = o->parent_) {
        s = {s.x * o->local_scale_.x, s.y * o->local_scale_.y, s.z * o->local_scale_.z};
    }
    return s;
}

// Takes the point into local space, so rotation and scale are accounted for. Points on the edges
// count as inside.
bool GameObject::contains_world_point(Vec2 world) const {
    Vec2 local = world_transform().inverse().apply(world);
    Vec2 lo = rect_min(), hi = rect_max();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

// Differs from position() unless the pivot is in the middle: size 100 with pivot x 0 puts the
// centre at local x 50.
Vec2 GameObject::world_center() const {
    Vec2 lo = rect_min(), hi = rect_max();
    return world_transform().apply({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // Set before the engine hears of the component, so that its object can already be reached
    // then.
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (Engine::exists()) Engine::current().component_attached(ref);
}

void GameObject::destroy_component(Component& component) {
    if (!Engine::exists()) return;
    Engine::current().destroy_component_later(component);
}

}  // namespace engine
