/*
 * Builds hidden copies of a prefab and hands out the first free one, adding another when none is
 * left. The lists belong to the callers and hold plain pointers; being free is read from a copy's
 * active state, not recorded anywhere.
 */
#include "engine/object/Pool.h"

#include <string>

#include "engine/object/GameObject.h"

namespace engine::pool {

GameObject& make_copy(const Prefab& prefab, GameObject* parent, const std::string& name) {
    GameObject& copy = Engine::current().instantiate({name, prefab.build}, parent);
    copy.set_name(name);
    copy.set_active(false);
    return copy;
}

namespace {

void add_suffix_below(GameObject& o, const std::string& suffix) {
    for (GameObject* part : o.children()) {
        part->set_name(part->name() + suffix);
        add_suffix_below(*part, suffix);
    }
}

}  // namespace

// The row keeps its own name. A second call would add the suffix again, as in "price_3_3".
void name_parts_after(GameObject& row, const std::string& row_name) { add_suffix_below(row, "_" + row_name); }

// A copy with its own flag on under a hidden parent is in use by hidden_self but free by
// hidden_in_hierarchy.
bool is_free(const GameObject& copy, Free free) {
    return !(free == Free::hidden_self ? copy.active_self() : copy.active_in_hierarchy());
}

GameObject& add(std::vector<GameObject*>& copies, const Prefab& prefab, GameObject* parent,
                std::string_view separator) {
    // The size is read before the copy is added, so the first gets 0.
    GameObject& copy =
        make_copy(prefab, parent, prefab.name + std::string(separator) + std::to_string(copies.size()));
    copies.push_back(&copy);
    return copy;
}

void fill(std::vector<GameObject*>& copies, const Prefab& prefab, GameObject* parent, int count,
          std::string_view separator) {
    for (int k = 0; k < count; ++k) add(copies, prefab, parent, separator);
}

GameObject* first_free(const std::vector<GameObject*>& copies, Free free) {
    for (GameObject* copy : copies) {
        if (is_free(*copy, free)) return copy;
    }
    return nullptr;
}

GameObject& take(std::vector<GameObject*>& copies, const Prefab& prefab, GameObject* parent, Free free,
                 bool new_shown, std::string_view separator) {
    // A reused copy comes back still hidden, whatever new_shown says; until the caller shows it,
    // the next take returns it again.
    if (GameObject* copy = first_free(copies, free)) return *copy;
    GameObject& copy = add(copies, prefab, parent, separator);
    if (new_shown) copy.set_active(true);
    return copy;
}

}  // namespace engine::pool
