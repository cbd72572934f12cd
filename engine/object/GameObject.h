#pragma once
// A named object of a scene: a node of the object tree with a tag, its own
// active flag, a transform, a UI rectangle and components.
//
// Children are kept in sibling order, which is also the draw order (later
// siblings draw over earlier ones). Positions are in canvas units: origin at
// the centre of the 1080 x 1920 reference canvas, y up. A child's local
// position is relative to its parent's position (the parent's pivot point).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform2D.h"
#include "engine/object/Component.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(std::string name, Scene* scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    Scene* scene() const { return scene_; }

    // Activity ------------------------------------------------------------
    bool active_self() const { return active_self_; }
    // Kept up to date on every change of an own flag or a parent, so that
    // the frame asks it for free.
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    // Tree ----------------------------------------------------------------
    GameObject* parent() const { return parent_; }
    // Moves the object under a new parent (null: a root of its scene), as the
    // last sibling. keep_world keeps its world position.
    void set_parent(GameObject* parent, bool keep_world = false);
    size_t child_count() const { return children_.size(); }
    GameObject* child(size_t index) const;
    std::vector<GameObject*> children() const;
    int sibling_index() const;
    // Removes the object from its siblings and inserts it at index; an index
    // out of range (or -1) puts it last.
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling() { set_sibling_index(-1); }
    // A descendant by name or by path ("panel/ok/label"), inactive ones included.
    GameObject* find_child(std::string_view path) const;
    bool is_descendant_of(const GameObject& ancestor) const;

    // Transform -----------------------------------------------------------
    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p) { local_position_ = p; }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s) { local_scale_ = s; }
    void set_local_scale(float s) { local_scale_ = {s, s, s}; }
    float local_rotation() const { return local_rotation_; }  // degrees about z
    void set_local_rotation(float degrees) { local_rotation_ = degrees; }
    Vec3 position() const;  // world position
    void set_position(Vec3 world);
    float rotation() const;
    Vec3 lossy_scale() const;
    Transform2D world_transform() const;
    Transform2D local_transform() const;

    // UI rectangle around the pivot, in local units before scaling.
    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { size_ = size; }
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 pivot) { pivot_ = pivot; }
    // The rectangle's corners relative to the object's own position.
    Vec2 rect_min() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y}; }
    Vec2 rect_max() const { return {(1 - pivot_.x) * size_.x, (1 - pivot_.y) * size_.y}; }
    bool contains_world_point(Vec2 world) const;
    Vec2 world_center() const;

    // Components ----------------------------------------------------------
    template <class T, class... Args>
    T& add_component(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* get_component() const {
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) found.push_back(typed);
        }
        return found;
    }
    // This object and its descendants, depth first.
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> found;
        visit_depth_first([&](const GameObject& o) {
            if (!include_inactive && !o.active_in_hierarchy()) return false;
            for (T* c : o.get_components<T>()) found.push_back(c);
            return true;
        });
        return found;
    }
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        auto all = get_components_in_children<T>(include_inactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* get_component_in_parent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* c = o->get_component<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Destroys one component at the end of the frame.
    void destroy_component(Component& component);

    // Destruction is deferred to the end of the frame.
    bool marked_for_destruction() const { return marked_for_destruction_; }
    std::weak_ptr<GameObject> weak() { return weak_from_this(); }

    // Calls visit(object) for this object and its descendants in draw order;
    // visit returns false to skip an object's children.
    template <class F>
    void visit_depth_first(F&& visit) const {
        if (!visit(*this)) return;
        for (auto& c : children_) c->visit_depth_first(visit);
    }

  private:
    friend class Scene;
    friend class Engine;
    void attach(std::unique_ptr<Component> component);
    void detach_from_parent();
    void set_scene_recursive(Scene* scene);
    // Recomputes active_in_hierarchy here and below after a change above.
    void refresh_hierarchy_activity();

    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool marked_for_destruction_ = false;
    Vec3 local_position_{};
    Vec3 local_scale_{1, 1, 1};
    float local_rotation_ = 0;
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

inline bool Component::is_active_and_enabled() const {
    return enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy();
}

template <class T>
T* Component::get_component() const {
    return object_->get_component<T>();
}

}  // namespace engine
