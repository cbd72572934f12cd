// The slots of the two bags shown in the room: filled from the bag lists, and closing the gap a used-up
// item leaves.
#include "core/logo.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ObjPooling.h"

namespace {

// The cash items' tags, tested in this order against an id.
constexpr const char* cash_tags[] = {"expx2", "energy", "feel", "hungry", "all"};

// The first tag found anywhere in the id wins, so an id holding both "feel" and "all" gives
// "feel". An id with none of them gives an empty tag, on which pocket_cash_setting hides the slot.
std::string cash_tag_of(const std::string& id) {
    for (const char* tag : cash_tags) {
        if (id.find(tag) != std::string::npos) return tag;
    }
    return "";
}

engine::Image* image_of(const ObjPooling::BagSlot& slot) {
    return slot.slot ? slot.slot->get_component<engine::Image>() : nullptr;
}

void set_trigger(const ObjPooling::BagSlot& slot, bool on) {
    if (!slot.slot) return;
    if (auto* collider = slot.slot->get_component<engine::Collider2D>()) collider->set_enabled(on);
}

// Leaves the slot shown or hidden as it was: a hidden one stays hidden until the caller shows it.
// The sprite goes in before set_native_size, which sizes the image by it.
void fill(const ObjPooling::BagSlot& slot, const engine::Sprite& sp, int amount, const std::string& tag,
          bool trigger) {
    if (!slot.slot) return;
    if (engine::Image* image = image_of(slot)) {
        image->sprite = sp;
        image->set_native_size();
    }
    slot.slot->set_tag(tag);
    set_trigger(slot, trigger);
    if (slot.count) slot.count->text = "x" + std::to_string(amount);
}

void hide(const ObjPooling::BagSlot& slot) {
    if (slot.slot) slot.slot->set_active(false);
}

// Moves every slot after `from` one forward into the gap and empties the last; redraw(k) shows slot k
// as it now stands, taking the picture slot k + 1 had.
template <size_t N, class Redraw>
void close_gap(std::array<std::string, N>& ids, std::array<int, N>& counts, void (*store)(),
               std::array<ObjPooling::BagSlot, N>& slots, size_t from, Redraw redraw) {
    // Runs front to back so that slot k + 1 still has its own picture when slot k takes it. With
    // five slots and `from` 1, entries 2, 3 and 4 move to 1, 2 and 3, then entry 4 is emptied;
    // with `from` the last slot only the emptying is left.
    for (size_t k = from; k + 1 < N; ++k) {
        // Id and count move before redraw(k), which reads them back from the lists to choose the
        // tag and trigger.
        ids[k] = ids[k + 1];
        counts[k] = counts[k + 1];
        engine::Image* next = image_of(slots[k + 1]);
        redraw(k, next ? next->sprite : engine::Sprite{});
    }
    ids[N - 1] = "";
    counts[N - 1] = 0;
    store();
    if (engine::Image* last = image_of(slots[N - 1])) last->sprite = {};
    hide(slots[N - 1]);
}

}  // namespace

// `num` is the slot's index; at() throws for one outside the bag, a negative one included, since
// the cast makes it huge. Food has its trigger off, unlike biscuits and cash items.
engine::GameObject* ObjPooling::GetPooledObject_food(const engine::Sprite& sp, int num, int amount) {
    const BagSlot& slot = PoolObjs_pocket.at(static_cast<size_t>(num));
    fill(slot, sp, amount, "pet_food", false);
    return slot.slot;
}

engine::GameObject* ObjPooling::GetPooledObject_biscuit(const engine::Sprite& sp, int num, int amount) {
    const BagSlot& slot = PoolObjs_pocket.at(static_cast<size_t>(num));
    fill(slot, sp, amount, "biscuit", true);
    return slot.slot;
}

engine::GameObject* ObjPooling::GetPooledObject_cash_new(const engine::Sprite& sp, int num, int amount,
                                                         const std::string& name) {
    const BagSlot& slot = PoolObjs_pocket_cash.at(static_cast<size_t>(num));
    fill(slot, sp, amount, name, true);
    return slot.slot;
}

// Expects the entry's count to have been changed already. A count still above zero only rewrites
// the label, such as "x2"; zero or less closes the gap, so later items drop by one slot index.
void ObjPooling::pocket_setting(int i) {
    if (i < 0 || i >= static_cast<int>(PoolObjs_pocket.size())) return;
    const auto slot = static_cast<size_t>(i);
    if (logo::pocket_num[slot] > 0) {
        if (PoolObjs_pocket[slot].count)
            PoolObjs_pocket[slot].count->text = "x" + std::to_string(logo::pocket_num[slot]);
        return;
    }
    close_gap(logo::pocket, logo::pocket_num, logo::pocket_set, PoolObjs_pocket, slot,
              [this](size_t k, const engine::Sprite& sp) {
                  const std::string& id = logo::pocket[k];
                  const int count = logo::pocket_num[k];
                  const BagSlot& s = PoolObjs_pocket[k];
                  if (count > 0 && id.find("food") != std::string::npos) {
                      fill(s, sp, count, "pet_food", false);
                  } else if (count > 0 && id.find("biscuit") != std::string::npos) {
                      fill(s, sp, count, "biscuit", true);
                  } else {
                      // An empty entry moving forward lands here: with items in slots 0 to 2 and
                      // slot 0 used up, slots 0 and 1 are refilled and slot 2 is hidden.
                      hide(s);
                  }
              });
}

void ObjPooling::pocket_cash_setting(int i) {
    if (i < 0 || i >= static_cast<int>(PoolObjs_pocket_cash.size())) return;
    const auto slot = static_cast<size_t>(i);
    if (logo::pocket_cash_num[slot] > 0) {
        if (PoolObjs_pocket_cash[slot].count) {
            PoolObjs_pocket_cash[slot].count->text = "x" + std::to_string(logo::pocket_cash_num[slot]);
        }
        return;
    }
    close_gap(logo::pocket_cash, logo::pocket_cash_num, logo::pocket_cash_set, PoolObjs_pocket_cash, slot,
              [this](size_t k, const engine::Sprite& sp) {
                  // The tag is worked out anew from the id now in entry k, so it follows the item
                  // that moved in.
                  const std::string tag = cash_tag_of(logo::pocket_cash[k]);
                  const int count = logo::pocket_cash_num[k];
                  if (count > 0 && !tag.empty()) {
                      fill(PoolObjs_pocket_cash[k], sp, count, tag, true);
                  } else {
                      hide(PoolObjs_pocket_cash[k]);
                  }
              });
}
