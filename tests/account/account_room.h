#pragma once
// The home room with the shop and the account, headless: the shop's test room, where the account's
// google logs in at the first home start after the boot, as in the game.
#include <functional>

#include "account/scene/AccountScene.h"
#include "core/logo.h"
#include "tests/shop/shop_room.h"

class AccountRoomTest : public ShopRoomTest {
  protected:
    AccountRoomTest() { account_scene::extend_home_scene(); }

    // A player who chose the guest account and the nickname "Bori" opens the room after the boot.
    // The login's calls are answered one frame after another, as over any line: the room is handed
    // over once they are.
    void open_as_guest(const std::function<void()>& profile = {}) {
        open_room([&] {
            logo::login_type = "uuid";
            logo::nickcname = "Bori";
            if (profile) profile();
        });
        frames(login_frames);
    }
    static constexpr int login_frames = 10;
};
