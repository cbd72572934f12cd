// The bath through the player's hands: in by the dog's button, soap from the sponge, rinsing by the
// shower head, and out; the soap bubbles come from the room's own pool.
#include <algorithm>
#include <string>
#include <vector>

#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "pets/Dog.h"
#include "shop/ObjPooling.h"
#include "tests/shop/shop_room.h"

namespace {

class BathTest : public ShopRoomTest {
  protected:
    // A returning player's room with a settled dog: no first-run help over the bath's buttons; the dog
    // fed, rested and content (a first run's needs at a half send it to its toy), level 2, and idle once
    // the room starts: it looks at its energy first, finds it fine and sits, then rests a minute. Only
    // its cleanliness is the test's.
    void open_dirty(float dirty = 0.5f) {
        open_room([this, dirty] {
            logo::help_status = false;
            for (ProfileFloat* need : {&logo::hungry, &logo::energy, &logo::feel}) *need = 0.9f;
            logo::dirty = dirty;
            logo::level = 2;
            logo::temp_level = 2;
            Dog::dog_status = "basic";
            engine.random().queue_next(1);
            engine.random().queue_next(60);
        });
    }
    engine::GameObject& object(std::string_view name) {
        engine::GameObject* o = engine.find_any(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    const std::vector<engine::GameObject*>& bubbles() const { return ObjPooling::current->PoolObjs_bubble; }
    int bubbles_shown() const {
        return static_cast<int>(std::count_if(bubbles().begin(), bubbles().end(),
                                              [](engine::GameObject* b) { return b->active_self(); }));
    }
    // Rubs the sponge over the dog for `frames` frames, then lets go.
    void rub(int frames) {
        engine::Vec2 at = object("sponge").world_center();
        engine::Vec2 dog = object("Dog").world_center();
        engine.input().press(at);
        engine.step();
        for (int i = 1; i <= frames; ++i) {
            // Back and forth over the dog, so that each step finds the dog under the sponge.
            engine.input().move({dog.x + (i % 2 ? 30.0f : -30.0f), dog.y + static_cast<float>(i % 5) * 10});
            engine.step();
        }
        engine.input().release(dog);
        engine.step();
    }
};

TEST_F(BathTest, AtHalfCleanTheDogGoesIntoTheBathAbovePastItIsRefused) {
    open_dirty(0.51f);
    tap("dog_shower");
    EXPECT_EQ(messages(), std::vector<int>{3});
    EXPECT_FALSE(is_shown("shower_back"));
    logo::dirty = 0.5f;
    tap("dog_shower");
    EXPECT_TRUE(is_shown("shower_back"));
    EXPECT_EQ(std::string(Dog::dog_status), "shower");
    EXPECT_EQ(object("star").parent()->name(), "shower_pa");
}

TEST_F(BathTest, TheSpongeLeavesOneBubbleARearmAndCleansATenthEach) {
    open_dirty();
    tap("dog_shower");
    rub(40);
    int shown = bubbles_shown();
    EXPECT_GT(shown, 0);
    EXPECT_NEAR(logo::dirty, std::min(1.0f, 0.5f + 0.1f * static_cast<float>(shown)), 1e-5f);
}

TEST_F(BathTest, WithoutAFreeBubbleTheSpongeCleansNothing) {
    open_dirty();
    tap("dog_shower");
    for (engine::GameObject* b : bubbles()) b->set_active(true);  // every bubble of the pool in use
    rub(40);
    EXPECT_FLOAT_EQ(logo::dirty, 0.5f);
}

TEST_F(BathTest, TheShowerRinsesTheBubblesAway) {
    open_dirty();
    tap("dog_shower");
    rub(12);
    ASSERT_GT(bubbles_shown(), 0);
    engine::Vec2 head = object("shower_head").world_center();
    engine.input().press(head);
    engine.step();
    for (int pass = 0; pass < 120; ++pass) {
        // The water (below the head) sweeps over the bubbles one by one.
        engine::GameObject* left = nullptr;
        for (auto* b : bubbles()) {
            if (b->active_self()) left = b;
        }
        if (!left) break;
        engine::Vec3 at = left->position();
        engine.input().move({at.x, at.y + 180});
        engine.step();
    }
    engine.input().release(head);
    engine.step();
    EXPECT_EQ(bubbles_shown(), 0);
    EXPECT_EQ(engine.find_any("shower_water"), nullptr);
}

TEST_F(BathTest, LeavingWashedPlaysTheBathRewardUnwashedTheDogJustIdles) {
    open_dirty();
    tap("dog_shower");
    engine.random().queue_next(1);
    engine.random().queue_next(60);
    tap("shower_out");
    EXPECT_FALSE(is_shown("shower_back"));
    EXPECT_EQ(object("star").parent()->name(), "room");
    EXPECT_EQ(std::string(Dog::dog_status), "basic");
    EXPECT_EQ(logo::achievement_num[4], 0);

    tap("dog_shower");
    rub(20);
    float washed = logo::dirty;
    ASSERT_GT(washed, 0.5f);
    tap("shower_out");
    EXPECT_EQ(bubbles_shown(), 0);
    // The after-bath shake pays the bath and leaves the dog idle.
    seconds(5);
    EXPECT_EQ(std::string(Dog::dog_status), "basic");
    EXPECT_EQ(logo::achievement_num[4], 1);
}

}  // namespace
