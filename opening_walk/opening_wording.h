#pragma once
// The opening's texts that follow the player's language, by their index in txt_change of opening.
// Korean keeps the scene's own texts; Japanese has its own wording; every other language the English.
#include <optional>
#include <string_view>

namespace opening_wording {

inline constexpr int text_count = 11;

// The text for slot `index` under `language`; none under "Korean" or outside the slots.
std::optional<std::string_view> text_for(int index, std::string_view language);

}  // namespace opening_wording
