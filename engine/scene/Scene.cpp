/*
 * Builds a scene's tree of objects and searches it by name or path. The scene owns its roots and
 * each object owns its children, so the pointers and references handed out here own nothing.
 * Searches take the roots in list order, and as names may repeat, the first match wins.
 */
#include "engine/scene/Scene.h"

#include <map>

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::create(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(std::move(name), this);
    // Taken before the pointer is moved into the list that will own the object; the move leaves
    // the object where it is.
    GameObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        // The child joins its parent's scene, even when create was called on another one.
        object->scene_ = parent->scene_;
        object->active_in_hierarchy_ = parent->active_in_hierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

std::vector<GameObject*> Scene::root_objects() const {
    std::vector<GameObject*> list;
    for (auto& r : roots_) list.push_back(r.get());
    return list;
}

GameObject* Scene::find(std::string_view name, bool include_inactive) const {
    GameObject* found = nullptr;
    for (auto& root : roots_) {
        root->visit_depth_first([&](const GameObject& o) {
            // Returning false only keeps the visit from going deeper, so this check stops a later
            // match from replacing the first.
            if (found) return false;
            if (!include_inactive && !o.active_self()) return false;
            if (o.name() == name) {
                found = const_cast<GameObject*>(&o);
                return false;
            }
            return true;
        });
        if (found) break;
    }
    return found;
}

GameObject* Scene::find_path(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        // For "a/b/c" the head is "a" and "b/c" is looked up below that root. If it isn't there,
        // another root named "a" still gets its turn.
        if (GameObject* found = root->find_child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<std::string> Scene::duplicate_names() const {
    std::map<std::string, int> counts;
    for (auto& root : roots_) {
        root->visit_depth_first([&](const GameObject& o) {
            ++counts[o.name()];
            return true;
        });
    }
    std::vector<std::string> duplicates;
    for (auto& [name, count] : counts) {
        if (count > 1) duplicates.push_back(name);
    }
    return duplicates;
}

}  // namespace engine
