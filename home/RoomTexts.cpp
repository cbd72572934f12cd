#include "home/RoomTexts.h"

namespace room_texts {

std::string coin_bonus(int level) {
    // Whole tenths of a percent, so that no binary fraction shows.
    long long tenths = static_cast<long long>(level) * 11;
    bool negative = tenths < 0;
    if (negative) tenths = -tenths;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return (negative ? "-" : "") + text + "%";
}

}  // namespace room_texts
