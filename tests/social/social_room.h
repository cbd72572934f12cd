#pragma once
// The room of Bori, a guest signed in on the local backend, with the friends window, and the operator's
// commands on its service that stand in for the other players.
#include <sstream>
#include <string>
#include <vector>

#include "account/mission.h"
#include "core/seams/Missions.h"
#include "platform/backend/OperatorCommands.h"
#include "shop/ShopSettings.h"
#include "social/scene/SocialScene.h"
#include "tests/account/account_room.h"

class SocialRoomTest : public AccountRoomTest {
  protected:
    SocialRoomTest() { social_scene::extend_home_scene(); }

    // Today's attendance card and missions are already seen, so the room opens with no window over it.
    void open_room_of_bori(const std::function<void()>& profile = {}) {
        open_as_guest([&] {
            logo::daily_date = "2026-03-01-09-00-00";
            mission::dog_mission_date = "2026-03-01-09-00-00";
            Missions::dog_mission = "multi_run";
            Missions::dog_mission_num = 5;
            if (profile) profile();
        });
        // The room's help opens on a first start; the player closes it.
        if (is_shown("help_win")) {
            engine.input().back();
            frames(2);
        }
    }

    // An operator's command on the room's service; its printed answer.
    std::string operate(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        EXPECT_EQ(backend::run_operator_command(backend.service(), args, out, err), 0) << err.str();
        return out.str();
    }
    // A player with a decoration score of 500; its account key.
    std::string seed(const std::string& nickname) {
        std::string key = operate({"seed", shop_settings::deco_board, nickname, "500"});
        return key.substr(0, key.find('\n'));
    }
};
