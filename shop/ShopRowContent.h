#pragma once
// What one shop row shows of one catalog item: its name, price and currency ("coin", "ruby", or
// "none" while the player's level can't buy it), its state ("not_buy", "unlimited", "buy",
// "select"), its stars, its badge flag ("True", "False", "EVENT", "FINISH"), the level it needs, whether
// it can be previewed and its decoration points (-1 for none).
#include <string>

struct ShopRowContent {
    std::string name;
    std::string price;
    std::string price_status;
    std::string buy;
    int star = 0;
    std::string new_bool = "False";
    int level = 0;
    bool see = false;
    int deco = -1;

    // The row's level lock: the player is below its level and does not own it.
    bool locked(int player_level) const {
        return player_level < level && (buy == "not_buy" || buy == "unlimited");
    }
};
