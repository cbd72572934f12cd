#pragma once
// ObjPooling: every reusable shop row and effect object of the home room, made once when the room is set
// up and handed out on request, so that opening a shop tab or showing an effect makes no new objects. It
// fills the shop's rows from their catalog entries and wires them to the shop, orders a tab's rows by
// price, and keeps the slots of the two bags (placed in the room, not made here) in step with the
// profile. (The friends window pools its own rows.)
//
// An object is free while it is not shown in the scene (it or a parent hidden), so a caller fills a list
// while the list itself is shown. Getters search from the first object and hand it out hidden; the
// caller places and shows it, and the effect on it (or a reset) hides it again. When every object is in
// use, the sparkles, petting hearts, petting trails, coins and leaves grow by one; the other pools give
// none. Callers reset a list before filling it again, so row k of a list shows the k-th entry placed and
// its buttons report k.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/sprite/Sprite.h"
#include "home/seams/RoomPools.h"
#include "shop/ShopRowContent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ObjPooling : public engine::Component, public RoomPools {
  public:
    static inline ObjPooling* current = nullptr;

    // The parts of one shop row, by the template's child positions: 0 the row button (its children 0 and 1
    // the coin and ruby icons), 1 the price or state label, 2 the picture, 3 the name, 4 to 10 the stars,
    // 11 and 12 the lock image and label, 13 the new badge, 14 the lock-buy button (child 1 its price), 15
    // the preview button, 16 and 17 the decoration badge and label.
    struct ShopRow {
        engine::GameObject* row = nullptr;
        engine::Button* button = nullptr;
        engine::GameObject* coin_icon = nullptr;
        engine::GameObject* ruby_icon = nullptr;
        engine::Text* label = nullptr;
        engine::Image* picture = nullptr;
        engine::Text* name = nullptr;
        std::array<engine::GameObject*, 7> stars{};
        engine::GameObject* lock = nullptr;
        engine::Text* lock_label = nullptr;
        engine::GameObject* new_badge = nullptr;
        engine::Button* lock_buy = nullptr;
        engine::Text* lock_price = nullptr;
        engine::Button* see = nullptr;
        engine::GameObject* deco_badge = nullptr;
        engine::Text* deco_label = nullptr;
    };
    // A slot of a bag: its picture, its count label and its trigger, placed in the room.
    struct BagSlot {
        engine::GameObject* slot = nullptr;
        engine::Text* count = nullptr;
    };

    // Scene fields: the templates, their parents and the pool sizes.
    engine::Prefab PoolObj_item, PoolObj_grade, PoolObj_touch_heart, PoolObj_heart, PoolObj_drag,
        PoolObj_touch, PoolObj_bubble, PoolObj_coin, PoolObj_fall;
    // The ruby fly-in of the result screens, which copy it without pooling it.
    engine::Prefab PoolObj_ruby;
    int PoolAmount_item = 80;
    int PoolAmount_grade = 10;
    int PoolAmount_touch = 10;
    int PoolAmount_drag = 20;
    int PoolAmount_bubble = 40;
    int PoolAmount_coin = 5;
    static constexpr int PoolAmount_touch_heart = 10;
    static constexpr int PoolAmount_fall = 20;
    engine::GameObject* itep_group = nullptr;
    engine::GameObject* back_group = nullptr;
    engine::GameObject* touch_group = nullptr;
    engine::GameObject* Play_Obj = nullptr;
    engine::GameObject* coin_group = nullptr;
    engine::GameObject* fall_group = nullptr;
    std::array<BagSlot, 7> PoolObjs_pocket{};
    std::array<BagSlot, 5> PoolObjs_pocket_cash{};

    // The pools, in creation order.
    std::vector<ShopRow> PoolObjs_item;
    std::vector<engine::GameObject*> PoolObjs_grade, PoolObjs_touch_heart, PoolObjs_heart, PoolObjs_drag,
        PoolObjs_touch, PoolObjs_bubble, PoolObjs_coin, PoolObjs_fall;

    // Effects.
    engine::GameObject* GetPooledObject_touch_heart() override;
    engine::GameObject* GetPooledObject_heart() override;
    engine::GameObject* GetPooledObject_drag() override;
    engine::GameObject* GetPooledObject_touch() override;
    engine::GameObject* GetPooledObject_bubble() override;
    engine::GameObject* GetPooledObject_coin() override;
    engine::GameObject* GetPooledObject_fall() override;
    engine::GameObject* GetPooledObject_grade() override;
    void grade_reset() override;

    // Shop rows: the first free row filled with an item and wired to the live shop, still hidden.
    engine::GameObject* GetPooledObject_item(const engine::Sprite& sp, const ShopRowContent& content);
    // Hides every row and unwires its buttons.
    void itemp_reset();
    // Orders the rows of a sub-tab by price (the toy tab's two kinds each among themselves).
    void item_array(const std::string& tab);
    // Relabels row i after a purchase ("buy") or a selection ("select").
    void item_btn_txt(int i, const std::string& buy);

    // Bag slots, filled from the bag lists; showing them is the caller's.
    engine::GameObject* GetPooledObject_food(const engine::Sprite& sp, int num, int amount);
    engine::GameObject* GetPooledObject_biscuit(const engine::Sprite& sp, int num, int amount);
    engine::GameObject* GetPooledObject_cash_new(const engine::Sprite& sp, int num, int amount,
                                                 const std::string& name);
    void pocket_setting(int i) override;
    void pocket_cash_setting(int i) override;

    void awake() override;
    void on_destroy() override;

  private:
    // An effect's template, the parent of its copies and the scale they are drawn at.
    struct Effect {
        const engine::Prefab* prefab;
        engine::GameObject* parent;
        float scale;
    };
    // A row's copy, by the pool rule, at a scale of its own.
    engine::GameObject& make(const engine::Prefab& prefab, engine::GameObject* parent,
                             const std::string& name, float scale);
    engine::GameObject& add_effect(std::vector<engine::GameObject*>& pool, const Effect& effect);
    void make_effects(std::vector<engine::GameObject*>& pool, const Effect& effect, int amount);
    engine::GameObject& add_sparkle();
    // The first free effect of a pool; with a growth, a new one when every one is out.
    engine::GameObject* free_in(std::vector<engine::GameObject*>& pool, const Effect* growth);
    void make_shop_rows();
};
