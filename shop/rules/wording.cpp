#include "shop/rules/wording.h"

namespace shop_rules {

std::string Wording::pick(const std::string& language) const {
    const char* text = other;
    if (language == "Korean" && korean) text = korean;
    if (language == "Thai" && thai) text = thai;
    if (language == "Japanese" && japanese) text = japanese;
    return text;
}

std::string purchase_question(const std::string& item_name, const std::string& language, bool wall_or_floor) {
    const Wording ending{wall_or_floor ? "'로\n구매하시겠습니까?" : "'\n구매하시겠습니까?",
                         "'\nต้องการซื้อหรือไม่", "'\n購入なさいますか?", "'\nDo you want to buy?"};
    return "'" + item_name + ending.pick(language);
}

}  // namespace shop_rules
