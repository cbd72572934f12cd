#pragma once
// The opening's dialogue in Japanese, which comes with the game instead of from the dialogue document:
// the employee's lines 0 to 4 and the player's lines 0 to 7, for the dog or for the cat.
#include <array>
#include <string_view>

struct OpeningLines {
    std::array<std::string_view, 5> employee;
    std::array<std::string_view, 8> player;
};

const OpeningLines& japanese_opening_lines(bool dog);
