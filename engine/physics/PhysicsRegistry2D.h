#pragma once
// The components the 2-D physics works with (bodies, colliders, step and
// contact handlers), kept as they are attached and destroyed so that a step
// never searches the object tree. Members are listed in draw order, sorted
// again only after the tree's order or the members changed.
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class Component;
class GameObject;
class Collider2D;
class Rigidbody2D;
class PhysicsStepHandler2D;
class TriggerHandler2D;
class CollisionHandler2D;

class PhysicsRegistry2D {
  public:
    struct Member {
        Component* component = nullptr;
        Rigidbody2D* body = nullptr;
        Collider2D* collider = nullptr;
        PhysicsStepHandler2D* step = nullptr;
        // For a collider: the body on its object or nearest ancestor, enabled or not.
        Rigidbody2D* nearest_body = nullptr;
    };
    struct Handler {
        Component* component = nullptr;
        TriggerHandler2D* trigger = nullptr;
        CollisionHandler2D* collision = nullptr;
    };

    // Keeps the component if it plays a part in the physics.
    void add(Component& component);
    void remove(const Component& component);

    // Every member, whatever its activity, in draw order.
    const std::vector<Member>& in_draw_order(Engine& engine) const;
    // The contact handlers on one object, in the order they were attached.
    const std::vector<Handler>& handlers_on(const GameObject& object) const;
    // The enabled body a collider moves with, if any (as Collider2D::attached_body).
    Rigidbody2D* attached_body(const Collider2D& collider) const;

  private:
    void sort(Engine& engine) const;
    Rigidbody2D* nearest_body_of(const Collider2D& collider) const;

    mutable std::vector<Member> members_;
    std::unordered_map<const GameObject*, std::vector<Handler>> handlers_;
    std::unordered_map<const GameObject*, std::vector<Rigidbody2D*>> bodies_;
    mutable bool sorted_ = true;
    mutable unsigned long long sorted_at_tree_version_ = 0;
};

}  // namespace engine
