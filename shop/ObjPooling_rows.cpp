// The shop's rows: made at set-up, filled from a catalog entry and wired to the shop, ordered by price.
#include <charconv>

#include "core/in_language.h"
#include "core/logo.h"
#include "engine/object/Pool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ItemCategory.h"
#include "shop/ObjPooling.h"
#include "shop/rules/group_format.h"
#include "shop/rules/price_order.h"
#include "shop/rules/row_look.h"
#include "shop/shop.h"

namespace {

constexpr engine::Color red{1, 0, 0, 1};
constexpr engine::Color black{0, 0, 0, 1};

struct Label {
    const char* korean;
    const char* other;
    engine::Color colour;
};
const Label event_label{"구매하기", "BUY", red};
const Label end_label{"판매종료", "ENDSALE", black};
const Label have_label{"선택가능", "Have", black};
const Label select_label{"선택됨", "Select", red};

void show_label(engine::Text* text, const Label& label) {
    if (!text) return;
    text->text = in_language(label.korean, "", label.other);
    text->color = label.colour;
}

// Reads the leading digits: "12a" gives 12. Text that does not start with a number, or a number
// too large for int, leaves the 0 it began with.
int whole(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Letter case does not matter, so "True" and "TRUE" both count; other text, "EVENT" and "FINISH"
// included, is false.
bool reads_true(const std::string& text) {
    if (text.size() != 4) return false;
    std::string lower;
    for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return lower == "true";
}

void set_shown(engine::GameObject* o, bool shown) {
    if (o) o->set_active(shown);
}

engine::GameObject* part(engine::GameObject& parent, size_t index) { return parent.child(index); }

// A null child gives null, as does a child without a T, so the code that fills a row tests each
// part before using it.
template <class T>
T* part_component(engine::GameObject& parent, size_t index) {
    engine::GameObject* child = part(parent, index);
    return child ? child->get_component<T>() : nullptr;
}

}  // namespace

// Looks up each row's parts once, by child position, so that filling a row later needs no search.
// A row's place in PoolObjs_item is the number its buttons report, so the vector must keep this
// order.
void ObjPooling::make_shop_rows() {
    for (int r = 0; r < PoolAmount_item; ++r) {
        engine::GameObject& o = make(PoolObj_item, itep_group, "item_" + std::to_string(r), 1);
        engine::pool::name_parts_after(o, std::to_string(r));
        ShopRow row;
        row.row = &o;
        if (engine::GameObject* button = part(o, 0)) {
            row.button = button->get_component<engine::Button>();
            row.coin_icon = part(*button, 0);
            row.ruby_icon = part(*button, 1);
        }
        row.label = part_component<engine::Text>(o, 1);
        row.picture = part_component<engine::Image>(o, 2);
        row.name = part_component<engine::Text>(o, 3);
        for (size_t s = 0; s < row.stars.size(); ++s) row.stars[s] = part(o, 4 + s);
        row.lock = part(o, 11);
        row.lock_label = part_component<engine::Text>(o, 12);
        row.new_badge = part(o, 13);
        if (engine::GameObject* lock_buy = part(o, 14)) {
            row.lock_buy = lock_buy->get_component<engine::Button>();
            row.lock_price = part_component<engine::Text>(*lock_buy, 1);
        }
        row.see = part_component<engine::Button>(o, 15);
        row.deco_badge = part(o, 16);
        row.deco_label = part_component<engine::Text>(o, 17);
        PoolObjs_item.push_back(row);
    }
}

// Takes the first free row, fills it and wires its buttons; null when no row is free. Listeners
// are added, not replaced, so a row must pass through itemp_reset before it is filled again, or
// one press would run the old handler as well.
engine::GameObject* ObjPooling::GetPooledObject_item(const engine::Sprite& sp,
                                                     const ShopRowContent& content) {
    int r = 0;
    ShopRow* found = nullptr;
    // r outlives the loop because the button handlers below capture it as the row's number.
    for (; r < static_cast<int>(PoolObjs_item.size()); ++r) {
        if (engine::pool::is_free(*PoolObjs_item[static_cast<size_t>(r)].row,
                                  engine::pool::Free::hidden_in_hierarchy)) {
            found = &PoolObjs_item[static_cast<size_t>(r)];
            break;
        }
    }
    if (!found) return nullptr;
    ShopRow& row = *found;

    if (row.see) row.see->game_object().set_active(content.see);
    // An item the player's level can't buy yet has no currency: its lock stands for the price.
    const bool priced = content.price_status != "none";
    set_shown(row.ruby_icon, content.price_status == "ruby");
    set_shown(row.coin_icon, priced && content.price_status != "ruby");
    // The handler holds only the number and looks up shop::current at the press, so it keeps no
    // pointer to a shop that may be gone by then.
    if (row.see)
        row.see->add_listener([r](engine::GameObject&) {
            if (shop::current) shop::current->see_btn(r);
        });
    if (row.lock_buy)
        row.lock_buy->add_listener([r](engine::GameObject& pressed) {
            if (shop::current) shop::current->lock_buy_btn(r, &pressed);
        });
    // The price shown grows by 100 a star from 0 at one star: three stars give 3 * 100 - 100 =
    // 200. This is only the label; Purchase::pay_lock charges the category's lock_price.
    if (row.lock_price) row.lock_price->text = shop_rules::group_format(content.star * 100 - 100);
    // A deco of -1 means no decoration: badge and label are both hidden, so the "-1" written to
    // the label is not seen.
    set_shown(row.deco_badge, content.deco != -1);
    set_shown(row.deco_label ? &row.deco_label->game_object() : nullptr, content.deco != -1);
    if (row.deco_label) row.deco_label->text = std::to_string(content.deco);

    if (row.picture) {
        row.picture->sprite = sp;
        row.picture->set_native_size();
        row.picture->game_object().set_local_scale(shop_rules::row_image_scale(sp.native_size()));
    }
    if (row.name) row.name->text = content.name;

    // Captures the row by reference, which is fine because on_press is only called within this
    // function; the handlers it stores capture no more than r.
    auto on_press = [&row](std::function<void(engine::GameObject&)> press) {
        if (row.button) row.button->add_listener(std::move(press));
    };
    auto buy = [r](engine::GameObject& pressed) {
        if (shop::current) shop::current->buy_btn(r, &pressed);
    };
    const bool event = content.new_bool == "EVENT", finish = content.new_bool == "FINISH";
    // For an item not yet owned, new_bool can override the sale: "EVENT" and "FINISH" replace the
    // price with a label and send the press to the pack handlers instead of buy_btn.
    if (content.buy == "not_buy" || content.buy == "unlimited") {
        if (event) {
            show_label(row.label, event_label);
            on_press([](engine::GameObject&) {
                if (shop::current) shop::current->pack_btn();
            });
            set_shown(row.new_badge, true);
        } else if (finish) {
            show_label(row.label, end_label);
            on_press([](engine::GameObject&) {
                if (shop::current) shop::current->pack_finish_btn();
            });
            set_shown(row.new_badge, false);
        } else {
            if (row.label) {
                row.label->text = !priced                ? ""
                                  : content.price == "0" ? " 0"
                                                         : shop_rules::group_format(whole(content.price));
                // Set each time because the row may still be red from an event or selected item it
                // showed before.
                row.label->color = black;
            }
            set_shown(row.new_badge, reads_true(content.new_bool));
            on_press(buy);
        }
    } else if (content.buy == "buy" || content.buy == "select") {
        show_label(row.label, content.buy == "buy" ? have_label : select_label);
        // An owned item is wired to buy_btn even when new_bool says "EVENT" or "FINISH"; here
        // those words only decide the badge.
        set_shown(row.new_badge, event || (!finish && reads_true(content.new_bool)));
        on_press(buy);
    }

    // With a star count of 3, stars 0 to 2 are shown and 3 to 6 hidden. The hiding matters as much
    // as the showing, since a reused row keeps its last look.
    for (size_t s = 0; s < row.stars.size(); ++s) set_shown(row.stars[s], static_cast<int>(s) < content.star);

    const bool locked = content.locked(logo::level);
    if (locked && row.lock_label) row.lock_label->text = "Lv" + std::to_string(content.level);
    set_shown(row.lock, locked);
    set_shown(row.lock_label ? &row.lock_label->game_object() : nullptr, locked);
    // The lock-buy button needs both a locked item and one with a preview; a locked item without
    // `see` shows the lock and its level only.
    set_shown(row.lock_buy ? &row.lock_buy->game_object() : nullptr, locked && content.see);
    return row.row;
}

// Hiding the row makes it free for GetPooledObject_item, and dropping the listeners lets that
// method wire it afresh. Both are needed before a list is filled again.
void ObjPooling::itemp_reset() {
    for (ShopRow& row : PoolObjs_item) {
        row.row->set_active(false);
        for (engine::Button* button : {row.button, row.lock_buy, row.see}) {
            if (button) button->remove_all_listeners();
        }
    }
}

// `i` is the pool index the row's buttons report, not its place on screen, which item_array may
// have changed. Out of range does nothing.
void ObjPooling::item_btn_txt(int i, const std::string& buy) {
    if (i < 0 || i >= static_cast<int>(PoolObjs_item.size())) return;
    ShopRow& row = PoolObjs_item[static_cast<size_t>(i)];
    if (buy == "buy") {
        show_label(row.label, have_label);
        // A ruby lock purchase turns a locked item into an owned one, so the lock parts go along
        // with the price.
        set_shown(row.lock_buy ? &row.lock_buy->game_object() : nullptr, false);
        set_shown(row.lock, false);
        set_shown(row.lock_label ? &row.lock_label->game_object() : nullptr, false);
    } else if (buy == "select") {
        show_label(row.label, select_label);
    } else if (row.label) {
        // Any other word keeps the text and only turns it black.
        row.label->color = black;
    }
}

// Treats price index k as row k, so the tab must have been filled in catalog order from a reset
// pool. Only the sibling order changes, not PoolObjs_item, and the buttons go on reporting k. A
// tab not named here gives an empty order and leaves the rows as they are.
void ObjPooling::item_array(const std::string& tab) {
    const std::string pet = logo::pet;
    std::vector<int> order;
    if (tab == "toy") {
        order = shop_rules::interleaved_price_order(ItemCategory::of_row("toy", pet, 0)->prices,
                                                    ItemCategory::of_row("toy", pet, 1)->prices);
    } else if (tab == "bowl" || tab == "cousion" || tab == "toilet" || tab == "wall" || tab == "floor" ||
               tab == "carpet" || tab == "clothes" || tab == "neck" || tab == "hat") {
        order = shop_rules::price_order(ItemCategory::of_row(tab, pet, 0)->prices);
    }
    // Each row moved goes to the front, so the walk runs backwards: for the order 2, 0, 1 it moves
    // 1, then 0, then 2, which leaves 2, 0, 1.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // A category may have more prices than the pool has rows; the extra ones have no row to
        // move.
        if (*it < static_cast<int>(PoolObjs_item.size()))
            PoolObjs_item[static_cast<size_t>(*it)].row->set_as_first_sibling();
    }
}
