/*
 * Finds a replacement text by slot and language, as a view of a literal in one table.
 */
#include "opening_walk/opening_wording.h"

#include <array>

#include "core/in_language.h"

namespace opening_wording {

namespace {

struct Wording {
    std::string_view japanese;
    std::string_view english;
};

// Row order is the slot order of txt_change: row 5 is the breed line. A missing row still compiles
// and leaves empty views at the end.
constexpr std::array<Wording, text_count> wordings = {{
    {"養子縁組する動物を選んでください。", "Please choose animal."},
    {"犬の", "DOG"},
    {"猫の", "CAT"},
    {"養子縁組", "Adopt"},
    {"養子縁組契約書", "Adoption agreement"},
    {"品種 : ミックス", "Variety : Mix"},
    {"年齢:1~2歳", "Age : 1~2Y"},
    {"あなたはこのペットを愛と真心で世話し、最後まで責任を負うことを約束しますか？",
     "Do you promise to take care of this pet with love and care and be responsible for it until the end?"},
    {"はい!!", "YES!!"},
    {"ペットの名前をつけてください。", "Please name your pet."},
    {"確認", "OK"},
}};

}  // namespace

std::optional<std::string_view> text_for(int index, std::string_view language) {
    // The range check comes before the cast: -1 and 11 both give none.
    if (language == "Korean" || index < 0 || index >= text_count) return std::nullopt;
    const Wording& w = wordings[static_cast<size_t>(index)];
    // Korean has already returned above.
    return for_language(language, {}, w.japanese, w.english);
}

}  // namespace opening_wording
