// The room's calls into the layers above it, each a no-op while that layer is not there.
#include "engine/object/GameObject.h"
#include "home/seams/RoomMiniGames.h"
#include "home/seams/RoomPools.h"
#include "home/seams/RoomShop.h"

bool RoomShop::shown(const engine::GameObject* window) { return window && window->active_self(); }

// The shop is checked first because see_win is a member of the live shop; a shop without that
// window also counts as not previewing.
bool RoomShop::previewing() { return shop_scrip && shown(shop_scrip->see_win); }

bool RoomShop::double_exp_running() { return shop_scrip && shown(shop_scrip->exp_icon); }

// The routine runs on the shop's own component, not on the caller.
void RoomShop::start_double_exp() {
    if (shop_scrip) shop_scrip->owner().start_routine(shop_scrip->exp_time());
}

void RoomShop::refresh_deco_skin() {
    if (shop_scrip) shop_scrip->set_deco_skin();
}

const std::vector<engine::Sprite>* RoomShop::pictures_of(std::string_view kind) {
    return shop_scrip ? shop_scrip->sprites_of(kind) : nullptr;
}

void RoomMiniGames::chosen(engine::GameObject& btn) {
    if (current) current->game_btn(btn);
}

// The call through the member pointer is still virtual, so naming a RoomPools getter reaches the
// live pools' version.
engine::GameObject* RoomPools::take(engine::GameObject* (RoomPools::*getter)()) {
    return current ? (current->*getter)() : nullptr;
}

void RoomPools::reset_sparkles() {
    if (current) current->grade_reset();
}
