#pragma once
// The game's fixed table of short notices: every refusal and every small notice is one numbered row,
// worded in Korean, Japanese and English. Callers pass the number only; the wording is chosen here by
// the player's language: "Korean" the Korean row, "Japanese" the Japanese one, every other language
// (Thai included) the English one.
#include <optional>
#include <string_view>

namespace message_table {

inline constexpr int count = 50;

// The wording of message `number` under `language`; nothing for a number outside 0 to 49.
std::optional<std::string_view> text(int number, std::string_view language);

}  // namespace message_table
