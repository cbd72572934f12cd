/*
 * Fills the bag's slots from the profile's parallel arrays: slot i takes the id and the count at
 * index i, and both bags share one routine that hides the slot or dresses it. The tag set here is
 * what Food branches on when a drag starts.
 */
#include "home/BagView.h"

#include <string>

#include "core/SceneKit.h"
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/HomeSceneParts.h"

namespace {

void show_slot(engine::GameObject* slot, const std::string& id, int count, const std::string& tag) {
    if (!slot) return;
    // An id whose count is down to 0 hides its slot just as an empty id does; a count of 3 shows
    // as "x3".
    bool filled = !id.empty() && count > 0;
    slot->set_active(filled);
    if (!filled) return;
    slot->set_tag(tag);
    if (auto* image = slot->get_component<engine::Image>())
        image->sprite = scene_kit::art(room_atlas, id, slot->size());
    if (auto* label = slot->get_component_in_children<engine::Text>(true))
        label->text = "x" + std::to_string(count);
}

}  // namespace

namespace bag_view {

void show_food_bag(const std::array<engine::GameObject*, 7>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string& id = logo::pocket[i];
        bool treat = id.find("biscuit") != std::string::npos;
        show_slot(slots[i], id, logo::pocket_num[i], treat ? "biscuit" : "pet_food");
    }
}

void show_cash_bag(const std::array<engine::GameObject*, 5>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        show_slot(slots[i], logo::pocket_cash[i], logo::pocket_cash_num[i], logo::pocket_cash[i]);
    }
}

}  // namespace bag_view
