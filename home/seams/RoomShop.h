#pragma once
// RoomShop: what the home room uses of the shop. The shop component implements it and makes itself
// shop_scrip while its window exists in the room; until a shop is there the room simply has none of its
// windows open and nothing to refresh.
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class RoomShop {
  public:
    static inline RoomShop* shop_scrip = nullptr;

    // The decoration score when the shop window opened and now.
    static inline int temp_deco_one = 0;
    static inline int deco_num = 0;

    virtual ~RoomShop() = default;

    // The shop's windows the back key closes, its item preview and the double-experience icon (shown
    // exactly while the hour runs). Any may be none.
    engine::GameObject* see_win = nullptr;
    engine::GameObject* shop_win = nullptr;
    engine::GameObject* food_shop_alram = nullptr;
    engine::GameObject* shop_alram = nullptr;
    engine::GameObject* shop_cash_alram = nullptr;
    engine::GameObject* exp_icon = nullptr;
    // Something in the room changed while the shop was open.
    bool shop_change = false;

    // Leaves the item preview: the shop window again, the worn items and the room as they were.
    virtual void see_exit() = 0;
    // Refreshes both bags, re-applies the room's furniture and the pets' furniture strengths.
    virtual void setting_item() = 0;
    // Uploads the room snapshot and the decoration score.
    virtual void set_deco_score() = 0;
    // Recomputes the skin part of the decoration score.
    virtual void set_deco_skin() = 0;
    // The one-hour double-experience sequence, started by the caller on owner().
    virtual engine::Routine exp_time() = 0;
    virtual engine::Component& owner() = 0;
    // The pictures of a catalog kind ("wall", "bowl", "scratcher", ...), by item index; none for a
    // kind the shop does not sell.
    virtual std::vector<engine::Sprite>* sprites_of(std::string_view kind) = 0;

    // Whether one of the shop's objects is shown (false for none).
    static bool shown(const engine::GameObject* window);
    // The calls the room makes; false or nothing while no shop is there. Whether the item preview is
    // open; whether the double-experience hour runs, and its start; the skin part of the decoration
    // score redone.
    static bool previewing();
    static bool double_exp_running();
    static void start_double_exp();
    static void refresh_deco_skin();
    // The live shop's pictures of a kind; none while no shop is there.
    static const std::vector<engine::Sprite>* pictures_of(std::string_view kind);
};
