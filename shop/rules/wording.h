#pragma once
// A text of the shop in each language it is written in, picked by the player's language (logo::language):
// Korean, Thai and Japanese where given, else the text for every other language.
#include <string>

namespace shop_rules {

struct Wording {
    const char* korean;
    const char* thai;
    const char* japanese;
    const char* other;

    std::string pick(const std::string& language) const;
};

// The purchase question of a catalog item: its name in quotes, then "do you want to buy?". Walls and
// floors take their own Korean ending.
std::string purchase_question(const std::string& item_name, const std::string& language, bool wall_or_floor);

}  // namespace shop_rules
