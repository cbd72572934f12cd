#pragma once
// The catalog index an item id or an item picture's name carries as its only digits ("food_3" and
// "biscuit_12" give 3 and 12). The text comes from the stored profile, so it is read with a bound:
// digits that make a number beyond any catalog give -1, an index no catalog has; a text without digits
// gives 0.
#include <string_view>

int item_number(std::string_view text);
