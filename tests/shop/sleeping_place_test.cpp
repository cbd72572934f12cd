// Where the pets sleep in the dressed room: on their cushions' sleeping places, in plain sight. The first
// layout puts the dog's cushion at the screen's right edge, in front of the cat tower's foot.
#include <string>
#include <vector>

#include "core/logo.h"
#include "pets/Dog.h"
#include "pets/cat.h"
#include "tests/shop/shop_room.h"

namespace {

struct Box {
    engine::Vec2 lo, hi;
    bool overlaps(const Box& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
};

Box box_of(const engine::GameObject& o) {
    return {o.world_transform().apply(o.rect_min()), o.world_transform().apply(o.rect_max())};
}

TEST_F(ShopRoomTest, TiredPetsSleepOnScreenWithNoFurnitureDrawnOverThem) {
    open_room([] {
        logo::cat_first = 1;
        logo::energy = 0.2f;
        logo::cat_energy = 0.2f;
    });
    seconds(1);
    ASSERT_EQ(Dog::dog_status.get(), "sleep");
    ASSERT_EQ(cat::cat_status.get(), "sleep");
    const engine::GameObject& room = *shown("room");
    for (const char* root : {"star", "star_cat"}) {
        const engine::GameObject& pet = *shown(root);
        const Box picture = box_of(pet);
        EXPECT_GE(picture.lo.x, -540) << root;
        EXPECT_LE(picture.hi.x, 540) << root;
        std::vector<std::string> drawn_over;
        for (const engine::GameObject* piece : room.children()) {
            if (piece->sibling_index() > pet.sibling_index() && piece->active_in_hierarchy() &&
                piece->name().rfind("star", 0) != 0 && box_of(*piece).overlaps(picture)) {
                drawn_over.push_back(piece->name());
            }
        }
        EXPECT_EQ(drawn_over, std::vector<std::string>{}) << root;
    }
}

}  // namespace
