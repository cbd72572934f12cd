#include "social/RoomSnapshot.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/catalog_counts.h"
#include "core/logo.h"
#include "engine/core/WholeNumber.h"
#include "social/BoardCache.h"

namespace {

using Json = nlohmann::json;

// The room's frame reaches a little past the screen's half width; a place beyond is no place in a room.
constexpr float farthest_place = 700;
// Skin ids are small numbers; the drawer also checks that the skin's art exists.
constexpr int64_t highest_skin = 999;
// A list column holds a handful of short numbers; a longer text is not read at all.
constexpr size_t longest_list = 512;

std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> parts;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        parts.emplace_back(rest.substr(0, amp));
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return parts;
}

// The text of a string column ("S"); "" when the column is missing, of another shape or too long to be
// what the game writes there.
std::string string_column(const Json& row, const char* column) {
    auto found = row.find(column);
    if (found == row.end() || !found->is_object()) return "";
    auto value = found->find("S");
    if (value == found->end() || !value->is_string()) return "";
    const std::string& text = value->get_ref<const std::string&>();
    return text.size() <= longest_list ? text : "";
}

// A name as the header shows it: the column's text, cut to a name's length.
std::string name_column(const Json& row, const char* column) {
    return string_column(row, column).empty() ? "" : column_text(row, column);
}

// A number column ("N", as a number or its text; null reads as 0) within [min, max].
std::optional<int64_t> number_column(const Json& row, const char* column, int64_t min, int64_t max) {
    auto found = row.find(column);
    if (found == row.end() || !found->is_object()) return std::nullopt;
    auto value = found->find("N");
    if (value == found->end()) return std::nullopt;
    std::optional<int64_t> number;
    if (value->is_null()) number = 0;
    if (value->is_number_integer()) number = value->get<int64_t>();
    if (value->is_string()) number = engine::parse_whole_number(value->get<std::string>());
    if (!number || *number < min || *number > max) return std::nullopt;
    return number;
}

std::optional<float> place_value(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    if (std::fabs(value) > farthest_place) return std::nullopt;
    return value;
}

PetLook read_pet(const Json& row, const std::string& pet) {
    PetLook look;
    look.name = name_column(row, pet.c_str());
    look.kept = !look.name.empty() && look.name != ".";
    if (auto skin = number_column(row, (pet + "_skin").c_str(), 0, highest_skin))
        look.skin = static_cast<int>(*skin);
    look.grade = static_cast<int>(number_column(row, (pet + "_grade").c_str(), 0, 1000000).value_or(0));
    const std::array<size_t, 3> counts{catalog::clothes_num, catalog::neck_num, catalog::hat_num};
    const auto worn = tokens(string_column(row, (pet + "_clothes").c_str()));
    for (size_t k = 0; k < 3 && k < worn.size(); ++k) {
        auto id = engine::parse_whole_number(worn[k], 1, static_cast<int64_t>(counts[k]) - 1);
        look.worn[k] = id ? static_cast<int>(*id) : 0;
    }
    return look;
}

}  // namespace

const std::array<int, RoomSnapshot::item_kinds>& snapshot_item_counts() {
    using namespace catalog;
    static const std::array<int, RoomSnapshot::item_kinds> counts{
        int(cousion_amount), int(bowl_amount), int(toilet_amount),  int(toys_num),
        int(toys_num),       int(carpet_num),  int(cousion_amount), int(toilet_amount),
        int(toys_num),       int(floor_num),   int(wall_num)};
    return counts;
}

std::optional<RoomSnapshot> read_snapshot(const Json& row) {
    if (!row.is_object()) return std::nullopt;
    RoomSnapshot room;
    const auto items = tokens(string_column(row, "interiol_img"));
    for (size_t k = 0; k < RoomSnapshot::item_kinds && k < items.size(); ++k) {
        if (auto index = engine::parse_whole_number(items[k], 0, snapshot_item_counts()[k] - 1))
            room.items[k] = static_cast<int>(*index);
    }
    const auto xs = tokens(string_column(row, "interiol_x"));
    const auto ys = tokens(string_column(row, "interiol_y"));
    for (size_t k = 0; k < RoomSnapshot::pieces && k < xs.size() && k < ys.size(); ++k) {
        auto x = place_value(xs[k]);
        auto y = place_value(ys[k]);
        if (x && y) room.places[k] = engine::Vec2{*x, *y};
    }
    room.dog = read_pet(row, "dog");
    room.cat = read_pet(row, "cat");
    if (auto level = number_column(row, "level", 0, logo::max_level)) room.level = static_cast<int>(*level);
    if (auto deco = number_column(row, "deco", 0, 1000000000)) room.deco = static_cast<int>(*deco);
    return room;
}

std::optional<RoomSnapshot> first_snapshot(const Json& answer) {
    if (!answer.is_object()) return std::nullopt;
    auto rows = answer.find("rows");
    if (rows == answer.end() || !rows->is_array() || rows->empty()) return std::nullopt;
    return read_snapshot(rows->front());
}
