#pragma once
// The wording of the scene texts that follow the player's language. A scene's
// catalog object holds 60 text slots; the slots of this table are created with
// their Korean wording and rewritten in Japanese or English when the object is
// created under another language. Every other slot keeps the scene's own text
// in every language.
#include <optional>
#include <string>
#include <string_view>

namespace scene_text_wording {

inline constexpr int slot_count = 60;

// The Korean wording a slot of the table is created with; nothing for the
// slots the language never changes.
std::optional<std::string_view> korean(int slot);

// The text written into `slot` under `language`: the Japanese wording for
// "Japanese", the English one for every language but "Korean". Nothing is
// written under "Korean" (the scene already speaks it) nor into a slot outside
// the table.
std::optional<std::string_view> written_text(int slot, std::string_view language);

// The labels the scene builders write: each is made with its Korean text, and the scene kit gives it its
// Japanese and English texts (Thai players read the English one) from this table, keyed by the Korean.
// A label that ends in a number after a space keeps that number in every language ("음악 3" reads
// "Track 3").
struct LabelWording {
    std::string japanese;
    std::string english;
};
std::optional<LabelWording> label(std::string_view korean);

}  // namespace scene_text_wording
