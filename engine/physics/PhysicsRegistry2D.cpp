/*
 * Files attached components by their physics roles: contact handlers and bodies by object, and
 * bodies, colliders and step handlers in one member list. add() and remove() mark that list
 * unsorted, and in_draw_order() sorts it only when it is next asked for. The same sort refreshes
 * each collider's nearest body, so both depend on the flag and the tree version.
 */
#include "engine/physics/PhysicsRegistry2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Where an object falls in draw order: its scene (the active one first, then
// the kept objects), then its sibling index at each level from the root.
std::vector<int> draw_position(Engine& engine, const GameObject& object) {
    std::vector<int> path;
    const GameObject* o = &object;
    // Collected from the object up to its root, then reversed. Child 2 of root 3 in the active
    // scene gives {0, 3, 2}; its parent's {0, 3} is a prefix and sorts first, so parents come
    // before children.
    for (; o->parent(); o = o->parent()) path.push_back(o->sibling_index());
    path.push_back(o->sibling_index());
    path.push_back(o->scene() == &engine.active_scene() ? 0 : 1);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void PhysicsRegistry2D::add(Component& component) {
    Member member{&component, dynamic_cast<Rigidbody2D*>(&component), dynamic_cast<Collider2D*>(&component),
                  dynamic_cast<PhysicsStepHandler2D*>(&component)};
    Handler handler{&component, dynamic_cast<TriggerHandler2D*>(&component),
                    dynamic_cast<CollisionHandler2D*>(&component)};
    if (handler.trigger || handler.collision) handlers_[&component.game_object()].push_back(handler);
    if (member.body) bodies_[&component.game_object()].push_back(member.body);
    // A component with only contact handlers stays out of the member list and causes no new sort.
    if (!member.body && !member.collider && !member.step) return;
    members_.push_back(member);
    // A new body can also change the nearest body of colliders already listed, which the sort
    // works out again.
    sorted_ = false;
}

void PhysicsRegistry2D::remove(const Component& component) {
    const GameObject* object = &component.game_object();
    if (auto it = handlers_.find(object); it != handlers_.end()) {
        std::erase_if(it->second, [&](const Handler& h) { return h.component == &component; });
        if (it->second.empty()) handlers_.erase(it);
    }
    if (auto it = bodies_.find(object); it != bodies_.end()) {
        std::erase_if(it->second, [&](const Rigidbody2D* b) { return b == &component; });
        // nearest_body_of() takes front() of whatever list it finds, so an empty one must not
        // remain.
        if (it->second.empty()) bodies_.erase(it);
    }
    const size_t before = members_.size();
    std::erase_if(members_, [&](const Member& m) { return m.component == &component; });
    if (members_.size() != before) sorted_ = false;
}

const std::vector<PhysicsRegistry2D::Member>& PhysicsRegistry2D::in_draw_order(Engine& engine) const {
    // Moving an object in the tree changes draw positions and nearest bodies without an add or
    // remove; the version catches that.
    if (!sorted_ || sorted_at_tree_version_ != engine.tree_version()) sort(engine);
    return members_;
}

const std::vector<PhysicsRegistry2D::Handler>& PhysicsRegistry2D::handlers_on(
    const GameObject& object) const {
    // Lasts beyond the call, as a reference to it is returned.
    static const std::vector<Handler> none;
    auto it = handlers_.find(&object);
    return it == handlers_.end() ? none : it->second;
}

void PhysicsRegistry2D::sort(Engine& engine) const {
    struct Keyed {
        std::vector<int> position;
        uint64_t order;
        Member member;
    };
    // Each position is built once here, not again in every comparison.
    std::vector<Keyed> keyed;
    keyed.reserve(members_.size());
    for (const Member& m : members_) {
        keyed.push_back(
            {draw_position(engine, m.component->game_object()), m.component->creation_order(), m});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Components on one object share a position, so creation order settles theirs.
        return a.position != b.position ? a.position < b.position : a.order < b.order;
    });
    for (size_t i = 0; i < keyed.size(); ++i) {
        members_[i] = keyed[i].member;
        // Stored even when the body is disabled, as switching a body on or off does not clear
        // sorted_.
        if (members_[i].collider) members_[i].nearest_body = nearest_body_of(*members_[i].collider);
    }
    sorted_ = true;
    sorted_at_tree_version_ = engine.tree_version();
}

Rigidbody2D* PhysicsRegistry2D::attached_body(const Collider2D& collider) const {
    Rigidbody2D* body = nearest_body_of(collider);
    // A disabled nearest body gives null; the search does not go on to an enabled one higher up.
    return body && body->enabled() ? body : nullptr;
}

Rigidbody2D* PhysicsRegistry2D::nearest_body_of(const Collider2D& collider) const {
    for (const GameObject* o = &collider.game_object(); o; o = o->parent()) {
        // Of several bodies on one object, the one added first counts.
        if (auto it = bodies_.find(o); it != bodies_.end()) return it->second.front();
    }
    return nullptr;
}

}  // namespace engine
