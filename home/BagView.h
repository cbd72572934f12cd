#pragma once
// The bag window's slots as the profile holds them: each filled slot shows its item's picture and count
// and carries the item's kind as its tag (food "pet_food", treats "biscuit", cash items by their id);
// empty slots are hidden. A treat's slot takes part in the physics so that a pet can catch it; a food's
// does not. The item pictures carry the catalog index as the only digits of their names.
#include <array>

namespace engine {
class GameObject;
}

namespace bag_view {

void show_food_bag(const std::array<engine::GameObject*, 7>& slots);
void show_cash_bag(const std::array<engine::GameObject*, 5>& slots);

}  // namespace bag_view
