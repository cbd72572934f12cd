#include "pets/PetArt.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Until the registry's atlases are in the build, every array is a row of labelled placeholders with the
// registry's slot count: bodies large enough to read as the pet, overlays smaller so the body shows
// around them.
struct ArrayShape {
    std::string_view name;
    int slots;
};

constexpr ArrayShape dog_bodies[] = {
    {"star_sprite", 3},           {"dog_barking_sprite", 5},   {"dog_angry_sprite", 10},
    {"dog_stretching_sprite", 15}, {"dog_happy_sprite", 7},     {"dog_shower_ani_sprite", 4},
    {"dog_eat_sprite", 10},        {"dog_sit_sprite", 12},      {"dog_poo_sprite", 6},
    {"dog_sleep_turn_sprite", 9},  {"dog_sleep_sprite", 6},     {"dog_biscuit_sprite", 7},
    {"dog_ball_sprite", 5},        {"dog_bbok_sprite", 10},     {"dog_dog_laying", 9},
    {"dog_what_sprite", 4},        {"dog_sit_down_sprite", 4},  {"dog_hand_sprite", 6},
    {"dog_sp", 7}};
constexpr ArrayShape cat_bodies[] = {
    {"left_cat", 1},          {"right_cat", 1},        {"center_cat", 1},        {"jump_cat_left", 1},
    {"jump_cat_right", 1},    {"basic_cat_center", 1}, {"basic_cat_right", 1},   {"basic_cat_left", 1},
    {"touch_cat", 3},         {"dance_cat", 5},        {"star_cat", 3},          {"shower_sprite", 4},
    {"angry_sprite", 8},      {"angry_more_sprite", 3}, {"stretching_sprite", 12}, {"happy_sprite", 8},
    {"shower_ani_sprite", 4}, {"eat_sprite", 6},       {"sit_sprite", 5},        {"poo_sprite", 21},
    {"sleep_sprite", 6},      {"ball_sprite", 10},     {"scrat_sprite", 7},      {"biscuit_sprite", 8},
    {"grooming_sprite", 9},   {"bread_sprite", 4},     {"cat_sp", 13}};
constexpr ArrayShape dog_overlays[] = {
    {"angry", 2}, {"barking", 2},     {"laying", 5}, {"eating", 6}, {"snack", 7},   {"gyauttung", 4},
    {"hand", 6},  {"happy", 2},       {"playing_ball", 5}, {"toy", 10}, {"poo", 2}, {"sitdown", 2},
    {"sit_ing", 4}, {"sleeping", 2},  {"sleeping_turn", 9}, {"stretching", 8}, {"bubibubi", 7}};
constexpr ArrayShape cat_overlays[] = {
    {"happy", 1},   {"meow", 1},     {"bread", 2},      {"angry", 4},    {"cookie", 2},   {"digging", 13},
    {"eating", 6},  {"fishing", 9},  {"grooming", 9},   {"playing", 7},  {"scratching", 7}, {"sitdown", 4},
    {"sleeping", 6}, {"stretching", 10}, {"super_angry", 3}, {"bubibubi", 6}};
constexpr std::string_view overlay_kinds[] = {"clothes", "neck", "hat"};

constexpr engine::Vec2 body_size{320, 320};
constexpr engine::Vec2 overlay_size{180, 90};

using Registry = std::map<std::string, std::vector<engine::Sprite>, std::less<>>;

void add(Registry& registry, const std::string& name, int slots, engine::Vec2 size) {
    auto& frames = registry[name];
    for (int i = 0; i < slots; ++i) {
        frames.push_back(engine::Sprite::placeholder(name + " " + std::to_string(i), size));
    }
}

const Registry& registry() {
    static const Registry built = [] {
        Registry r;
        for (auto [name, slots] : dog_bodies) add(r, std::string(name), slots, body_size);
        for (auto [name, slots] : cat_bodies) add(r, std::string(name), slots, body_size);
        for (auto kind : overlay_kinds) {
            for (auto [suffix, slots] : dog_overlays) {
                add(r, "dog_" + std::string(kind) + "_" + std::string(suffix), slots, overlay_size);
            }
            for (auto [suffix, slots] : cat_overlays) {
                add(r, "cat_" + std::string(kind) + "_" + std::string(suffix), slots, overlay_size);
            }
        }
        return r;
    }();
    return built;
}

}  // namespace

std::span<const engine::Sprite> pet_frames(std::string_view array_name) {
    const auto& r = registry();
    auto it = r.find(array_name);
    if (it == r.end()) return {};
    return it->second;
}

engine::Sprite pet_frame(std::string_view array_name, int index) {
    auto frames = pet_frames(array_name);
    if (index < 0 || index >= static_cast<int>(frames.size())) return {};
    return frames[static_cast<size_t>(index)];
}
