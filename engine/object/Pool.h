#pragma once
// The one rule of the game's object pools: a pool is a list of copies of a template, made under a
// parent and never destroyed; a copy is free while it is hidden (itself, or itself and its parents, as
// the pool says), and hiding a copy returns it. A copy is named after its template with its place in
// the list ("drop_0", "drop_1", ...), or by a name of its pool's own, so that pooled names stay unique
// in a scene. The pools of the game's layers keep their lists (of copies, or of rows that hold a copy
// and its parts) as their own fields and ask these calls for the rule.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine::pool {

enum class Free { hidden_self, hidden_in_hierarchy };

// A copy of `prefab` under `parent`, hidden and named `name` from the start (its components see the
// name as they wake): how every pool makes its copies, also those it keeps in rows of its own.
GameObject& make_copy(const Prefab& prefab, GameObject* parent, const std::string& name);
// Names every part below a row's copy after the row ("price" of the row "3" becomes "price_3", "nick" of
// "3friend" "nick_3friend"), so that the parts of every row have names of their own.
void name_parts_after(GameObject& row, const std::string& row_name);
// Whether a copy is free by the pool's rule.
bool is_free(const GameObject& copy, Free free);

// One more copy of `prefab` under `parent`, hidden, named prefab.name + separator + its place.
GameObject& add(std::vector<GameObject*>& copies, const Prefab& prefab, GameObject* parent,
                std::string_view separator = "_");
// `count` more copies, as add makes them.
void fill(std::vector<GameObject*>& copies, const Prefab& prefab, GameObject* parent, int count,
          std::string_view separator = "_");
// The first free copy in list order, or none.
GameObject* first_free(const std::vector<GameObject*>& copies, Free free);
// The first free copy, as it is; when every copy is out, one more (hidden, unless new_shown), named as
// add names it.
GameObject& take(std::vector<GameObject*>& copies, const Prefab& prefab, GameObject* parent, Free free,
                 bool new_shown = false, std::string_view separator = "_");

}  // namespace engine::pool
