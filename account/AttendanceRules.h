#pragma once
// The attendance card's rules that need no scene: when the card is due, what each field pays, and how
// an item finds its slot in a bag.
#include <span>
#include <string>

namespace attendance {

inline constexpr int fields = 10;

// Due when nothing was stamped yet or the game clock's date is past the last stamp's date.
bool due(const std::string& last_stamp, const std::string& now);

enum class Goes { coin, ruby, cash_bag, food_bag };

struct Prize {
    Goes goes = Goes::coin;
    // The item of a bag field ("expx2", "food_7", ...).
    std::string item;
    int amount = 0;
    // The reward popup's icon: 0 coin, 1 double experience, 2 food, 3 treat, 4 heart potion, 5 energy
    // drink, 6 ruby.
    int icon = 0;
    std::string text;
};

// The prize of field `n` (0 to 10, 10 being the first field of a new card), doubled when `times` is 2.
// `food_name` and `treat_name` are the catalog names of the field's food and treat.
Prize prize(int n, int times, const std::string& language, const std::string& food_name,
            const std::string& treat_name);

// Puts `count` of `item` into the bag at the first slot that holds it or is empty, whichever comes
// first (an empty slot before the item's own takes a new entry). False when the bag has neither.
bool put_in_bag(std::span<std::string> ids, std::span<int> counts, const std::string& item, int count);

}  // namespace attendance
