/*
 * Builds the room row of a seeded player from a fixed table of looks and one shared layout.
 * seed_look_of turns a nickname into an index and seed_room turns an index into the row. Nothing
 * is random or remembered, so the same input gives the same room.
 */
#include "platform/backend/SeedRoom.h"

#include <array>
#include <cstdint>

namespace backend {

namespace {

struct Look {
    const char* items;  // "interiol_img"
    bool mirrored;      // the first-run layout, left for right
    const char *dog, *cat, *dog_clothes, *cat_clothes;
    int dog_skin, cat_skin, dog_grade, cat_grade;
};

// Filled by position, so the order of Look's fields matters. Raise seed_looks together with the
// entries: a missing one would be zero-filled, with null text pointers.
constexpr std::array<Look, seed_looks> looks{{
    {"0&0&0&0&0&0&0&0&0&0&0&", false, "Coco", "Nabi", "0&0&0", "0&0&0", 0, 0, 100, 100},
    {"3&7&2&1&2&4&2&1&1&2&7&", true, "Bori", "Mimi", "2&1&0", "0&5&0", 2, 1, 300, 100},
    {"5&14&4&3&1&9&0&0&0&19&11&", false, "Dubu", ".", "9&6&2", "0&0&0", 5, 0, 1000, 100},
    {"8&26&6&5&4&8&3&3&2&22&22&", true, "Duri", "Nabi", "0&0&4", "7&0&10", 7, 4, 100, 1000},
}};

// The first-run places of the ten movable objects.
constexpr std::array<double, 10> first_x{448, -431, -448, -99, 422, -28, -1, 416, -414, 142.1363};
// Pairs with first_x by index: the last object stands at 142.1363, -300.
constexpr std::array<double, 10> first_y{197, -382, 168, -388, -407, -330.6139, 200, 253, 305, -300};

// Each place followed by "&", as the game writes them.
std::string places(const std::array<double, 10>& values, double sign) {
    std::string out;
    for (double v : values) {
        const double at = sign * v;
        const auto whole = static_cast<long long>(at);
        // Whole numbers go out without the ".0" that dump would add: 448 gives "448&", mirrored
        // "-448&", while 142.1363 keeps its fraction.
        out += (static_cast<double>(whole) == at ? std::to_string(whole) : nlohmann::json(at).dump()) + "&";
    }
    return out;
}

}  // namespace

nlohmann::json seed_room(int64_t deco, size_t look) {
    // Wraps round, so look 5 gives entry 1.
    const Look& l = looks[look % looks.size()];
    return {{"deco", deco},
            {"level", 1},
            {"dog", l.dog},
            {"cat", l.cat},
            {"dog_clothes", l.dog_clothes},
            {"cat_clothes", l.cat_clothes},
            {"interiol_img", l.items},
            {"interiol_x", places(first_x, l.mirrored ? -1 : 1)},
            {"interiol_y", places(first_y, 1)},
            {"dog_skin", l.dog_skin},
            {"cat_skin", l.cat_skin},
            {"dog_grade", l.dog_grade},
            {"cat_grade", l.cat_grade}};
}

size_t seed_look_of(const std::string& nickname) {
    // FNV-1a over the bytes, wrapping at 32 bits. An empty nickname leaves the start value, which
    // picks look 1.
    uint32_t hash = 2166136261u;
    for (unsigned char ch : nickname) hash = (hash ^ ch) * 16777619u;
    return hash % seed_looks;
}

}  // namespace backend
