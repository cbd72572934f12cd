#include "shop/scene/ShopArt.h"

#include "core/SceneKit.h"

namespace shop_art {

namespace {

struct KindSize {
    std::string_view kind;
    engine::Vec2 size;
};

// The room's images: furniture fills its piece, food and potions a bag slot; the wall and the floor are
// drawn at a quarter of their size in the room (room_surface_scale).
constexpr KindSize sizes[] = {
    {"wall", {270, 178}},      {"floor", {270, 210}},       {"carpet", {560, 260}},     {"bowl", {150, 90}},
    {"cousion", {220, 140}},   {"cat_cousion", {200, 300}}, {"toy", {90, 90}},          {"bbok", {110, 90}},
    {"scratcher", {110, 180}}, {"toilet", {200, 110}},      {"cat_toilet", {200, 110}}, {"food", {100, 100}},
    {"biscuit", {100, 100}},
};
constexpr engine::Vec2 wardrobe_size{160, 160};

}  // namespace

engine::Vec2 item_size(std::string_view kind) {
    for (const KindSize& k : sizes) {
        if (k.kind == kind) return k.size;
    }
    return wardrobe_size;
}

std::vector<engine::Sprite> items(std::string_view kind, int count) {
    std::vector<engine::Sprite> pictures;
    for (int i = 0; i < count; ++i) {
        pictures.push_back(scene_kit::art("shop_" + std::string(kind),
                                          std::string(kind) + "_" + std::to_string(i), item_size(kind)));
    }
    return pictures;
}

engine::Sprite icon(const std::string& name, engine::Vec2 size) {
    // The coin and the ruby are the game's own, shared with the room.
    const char* atlas = name == "coin" || name == "ruby" ? "ui" : "shop";
    return scene_kit::art(atlas, name, size);
}

}  // namespace shop_art
