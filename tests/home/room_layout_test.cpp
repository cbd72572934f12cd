// What the player sees of the room is what a tap reaches: a fresh room leaves both resting pets in
// plain sight, a tap on a pet opens it, and when a pet and a piece overlap the one drawn in front takes
// the tap.
#include <set>

#include "core/logo.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "pets/Dog.h"
#include "pets/PetRoom.h"
#include "pets/cat.h"
#include "room_fixture.h"

namespace {

struct PetCase {
    const char* root;     // "star" or "star_cat"
    const char* body;     // "Dog" or "Cat"
    const char* buttons;  // the group a tap on the pet opens
    const char* other;    // the other pet's group, which stays closed
};

constexpr PetCase dog{"star", "Dog", "dog_touch_g", "cat_touch_g"};
constexpr PetCase kitty{"star_cat", "Cat", "cat_touch_g", "dog_touch_g"};

class RoomLayoutTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        logo::cat_first = 1;
        logo::cat_name = "Nabi";
    }

    // The graphics of an object and everything under it.
    static void graphics_of(const engine::GameObject& o, std::set<const void*>& out) {
        for (const engine::Graphic* g : o.get_components<engine::Graphic>()) out.insert(g);
        for (const engine::GameObject* child : o.children()) graphics_of(*child, out);
    }

    // The canvas rectangle a draw command covers.
    static std::pair<engine::Vec2, engine::Vec2> bounds(const engine::DrawCommand& c) {
        engine::Vec2 corners[] = {
            c.transform.apply(c.rect_min), c.transform.apply({c.rect_max.x, c.rect_min.y}),
            c.transform.apply(c.rect_max), c.transform.apply({c.rect_min.x, c.rect_max.y})};
        engine::Vec2 lo = corners[0], hi = corners[0];
        for (engine::Vec2 p : corners) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return {lo, hi};
    }

    // The names of the objects drawn after the pet's body that cover part of it, the pet's own parts
    // aside.
    std::vector<std::string> drawn_over(const PetCase& pet) const {
        std::set<const void*> own;
        graphics_of(object(pet.root), own);
        const engine::GameObject& body = object(pet.body);
        const engine::Graphic* body_graphic = body.get_component<engine::Graphic>();
        engine::Vec2 lo = body.world_transform().apply(body.rect_min());
        engine::Vec2 hi = body.world_transform().apply(body.rect_max());
        std::vector<std::string> over;
        bool after_body = false;
        const auto draw_list = engine::build_draw_list(engine);
        for (const engine::DrawCommand& c : draw_list.commands()) {
            if (c.source == body_graphic) after_body = true;
            if (!after_body || own.count(c.source) || c.color.a <= 0) continue;
            auto [c_lo, c_hi] = bounds(c);
            if (c_lo.x < hi.x && c_hi.x > lo.x && c_lo.y < hi.y && c_hi.y > lo.y) {
                over.push_back(static_cast<const engine::Graphic*>(c.source)->game_object().name());
            }
        }
        return over;
    }

    void tap_at(engine::Vec2 at) {
        engine.input().press(at);
        engine.step();
        engine.input().release(at);
        engine.step();
    }
};

class FreshRoomTest : public RoomLayoutTest, public testing::WithParamInterface<PetCase> {};

TEST_P(FreshRoomTest, TheRestingPetIsInPlainSightAndATapOnItOpensIt) {
    const PetCase& pet = GetParam();
    open_room();
    ASSERT_EQ(Dog::dog_status.get(), "basic");
    ASSERT_EQ(cat::cat_status.get(), "basic");
    EXPECT_EQ(drawn_over(pet), std::vector<std::string>{});

    tap_at(object(pet.body).world_center());
    EXPECT_TRUE(shown(pet.buttons));
    EXPECT_FALSE(shown(pet.other));
}

INSTANTIATE_TEST_SUITE_P(Pets, FreshRoomTest, testing::Values(dog, kitty),
                         [](const auto& info) { return std::string(info.param.body); });

TEST_F(RoomLayoutTest, TheDogsCushionLeavesTheMiddleOfTheCatTowerInSight) {
    open_room();
    const engine::Vec2 middle = object("cusion_cat").world_center();
    EXPECT_EQ(engine.events().raycast(middle)->name(), "cusion_cat");
}

struct OverlapCase {
    const char* name;
    float cat_above_scratcher;  // how much higher the cat stands than the scratcher's place
    const char* tapped;         // what the tap on the overlap reaches
};

class OverlapTest : public RoomLayoutTest, public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, TheOneDrawnInFrontAfterTheResortTakesTheTap) {
    const OverlapCase& c = GetParam();
    open_room();
    engine::GameObject& scratcher = object("scratcher");
    engine::GameObject& cat_root = object("star_cat");
    engine::Vec3 place = scratcher.local_position();
    cat_root.set_local_position({place.x, place.y + c.cat_above_scratcher, 0});
    PetRoom::current->set_obj_y();

    const engine::Vec2 overlap = scratcher.world_center();
    ASSERT_TRUE(object("Cat").contains_world_point(overlap));
    EXPECT_EQ(engine.events().raycast(overlap)->name(), c.tapped);
    EXPECT_EQ(drawn_over(kitty).empty(), std::string(c.tapped) == "Cat");
}

INSTANTIATE_TEST_SUITE_P(Sorted, OverlapTest,
                         testing::Values(OverlapCase{"cat_in_front", -20, "Cat"},
                                         OverlapCase{"scratcher_in_front", 20, "scratcher"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
