/*
 * Picks a text by language and builds purchase questions from an item's name and a picked ending.
 */
#include "shop/rules/wording.h"

#include "core/in_language.h"

namespace shop_rules {

std::string Wording::pick(const std::string& language) const {
    // A string_view must not be built from a null pointer, so a text not given becomes an empty
    // view.
    auto given = [](const char* text) { return text ? std::string_view(text) : std::string_view(); };
    // for_language() takes Japanese, other, Thai after Korean, unlike the struct's field order.
    return std::string(for_language(language, given(korean), given(japanese), given(other), given(thai)));
}

std::string purchase_question(const std::string& item_name, const std::string& language, bool wall_or_floor) {
    // Each ending starts with the quote that closes the item's name; the opening one is added
    // below.
    const Wording ending{wall_or_floor ? "'로\n구매하시겠습니까?" : "'\n구매하시겠습니까?",
                         "'\nต้องการซื้อหรือไม่", "'\n購入なさいますか?", "'\nDo you want to buy?"};
    return "'" + item_name + ending.pick(language);
}

}  // namespace shop_rules
