/*
 * Keeps ranking rows by place, read from JSON in which each column is an object with its value
 * under "S" or "N". store turns rows into entries through column_text, while read and read_run
 * tell which places are filled. A filled place is one whose rank isn't empty, so store never
 * writes an entry without a rank.
 */
#include "social/BoardCache.h"

namespace {

// Nicknames are short; a longer text from elsewhere is cut rather than drawn across the window.
constexpr size_t longest_text = 64;

}  // namespace

std::string column_text(const nlohmann::json& row, const char* column) {
    if (!row.is_object()) return "";
    auto found = row.find(column);
    if (found == row.end() || !found->is_object()) return "";
    // "S" is tried before "N". A value of an unexpected type gives an empty text, just like a
    // missing column.
    for (const char* type : {"S", "N"}) {
        auto value = found->find(type);
        if (value == found->end()) continue;
        std::string text;
        if (value->is_string()) text = value->get<std::string>();
        if (value->is_number_integer()) text = std::to_string(value->get<long long>());
        if (text.size() <= longest_text) return text;
        // Cut before a character's continuation bytes, so that what is drawn stays whole characters.
        size_t cut = longest_text;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        return text.substr(0, cut);
    }
    return "";
}

bool BoardCache::read(int place) const {
    return place >= 0 && place < static_cast<int>(places_.size()) && !at(place).rank.empty();
}

void BoardCache::store(int offset, const nlohmann::json& rows, int limit) {
    if (!rows.is_array()) return;
    for (int i = 0; i < limit && i < static_cast<int>(rows.size()); ++i) {
        const int place = offset + i;
        // Places only grow from here, so the first one past the end stops the loop; a negative
        // offset stores nothing.
        if (place < 0 || place >= static_cast<int>(places_.size())) return;
        const nlohmann::json& row = rows[static_cast<size_t>(i)];
        BoardPlace entry{column_text(row, "rank"), column_text(row, "nickname"), column_text(row, "score"),
                         column_text(row, "gamerInDate")};
        // A row without a rank ends the storing, and the entries before it are kept.
        if (entry.rank.empty()) return;
        places_[static_cast<size_t>(place)] = std::move(entry);
    }
}

// Counts the filled places in a row from offset, up to limit. With places 0 to 4 filled, offset 3
// and limit 10 give 2.
int BoardCache::read_run(int offset, int limit) const {
    int count = 0;
    while (count < limit && read(offset + count)) ++count;
    return count;
}
