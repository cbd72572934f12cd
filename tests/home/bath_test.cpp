// The bath through the player's hands: in by the dog's button, soap from the sponge, rinsing by the
// shower head, and out; with pools that hold the soap bubbles.
#include <vector>

#include "core/logo.h"
#include "home/EffectPrefabs.h"
#include "home/seams/RoomPools.h"
#include "pets/Dog.h"
#include "room_fixture.h"

namespace {

// Pools with soap bubbles only, made as the object pools make them.
class BubblePools : public RoomPools {
  public:
    std::vector<engine::GameObject*> bubbles;

    void fill(engine::Engine& engine, engine::GameObject& parent, int count) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& b = engine.instantiate(effect_prefabs::bubble(), &parent);
            b.set_name("bubble" + std::to_string(i));
            b.set_local_scale(4);
            b.set_active(false);
            bubbles.push_back(&b);
        }
    }
    engine::GameObject* GetPooledObject_bubble() override {
        for (auto* b : bubbles) {
            if (!b->active_in_hierarchy()) return b;
        }
        return nullptr;
    }
    engine::GameObject* GetPooledObject_touch() override { return nullptr; }
    engine::GameObject* GetPooledObject_heart() override { return nullptr; }
    engine::GameObject* GetPooledObject_drag() override { return nullptr; }
    engine::GameObject* GetPooledObject_touch_heart() override { return nullptr; }
    engine::GameObject* GetPooledObject_fall() override { return nullptr; }
    engine::GameObject* GetPooledObject_coin() override { return nullptr; }
    void pocket_setting(int) override {}
    void pocket_cash_setting(int) override {}

    int shown() const {
        int n = 0;
        for (auto* b : bubbles) n += b->active_self();
        return n;
    }
};

class BathTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        logo::dirty = 0.5f;
    }
    void TearDown() override { RoomPools::current = nullptr; }
    void open_with_pools(int bubbles) {
        open_room();
        pools.fill(engine, object("play_area"), bubbles);
        RoomPools::current = &pools;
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
    BubblePools pools;
};

TEST_F(BathTest, AtHalfCleanTheDogGoesIntoTheBathAbovePastItIsRefused) {
    logo::dirty = 0.51f;
    open_room();
    tap("dog_shower");
    EXPECT_EQ(messages(), std::vector<int>{3});
    EXPECT_FALSE(shown("shower_back"));
    logo::dirty = 0.5f;
    tap("dog_shower");
    EXPECT_TRUE(shown("shower_back"));
    EXPECT_EQ(std::string(Dog::dog_status), "shower");
    EXPECT_EQ(object("star").parent()->name(), "shower_pa");
}

TEST_F(BathTest, TheSpongeLeavesOneBubbleARearmAndCleansATenthEach) {
    open_with_pools(40);
    tap("dog_shower");
    rub(40);
    int bubbles = pools.shown();
    EXPECT_GT(bubbles, 0);
    EXPECT_NEAR(logo::dirty, std::min(1.0f, 0.5f + 0.1f * static_cast<float>(bubbles)), 1e-5f);
}

TEST_F(BathTest, WithoutAFreeBubbleTheSpongeCleansNothing) {
    open_with_pools(0);
    tap("dog_shower");
    rub(40);
    EXPECT_FLOAT_EQ(logo::dirty, 0.5f);
}

TEST_F(BathTest, TheShowerRinsesTheBubblesAway) {
    open_with_pools(40);
    tap("dog_shower");
    rub(12);
    ASSERT_GT(pools.shown(), 0);
    engine::Vec2 head = object("shower_head").world_center();
    engine.input().press(head);
    engine.step();
    for (int pass = 0; pass < 120; ++pass) {
        // The water (below the head) sweeps over the bubbles one by one.
        engine::GameObject* left = nullptr;
        for (auto* b : pools.bubbles) {
            if (b->active_self()) left = b;
        }
        if (!left) break;
        engine::Vec3 at = left->position();
        engine.input().move({at.x, at.y + 180});
        engine.step();
    }
    engine.input().release(head);
    engine.step();
    EXPECT_EQ(pools.shown(), 0);
    EXPECT_EQ(engine.find_any("shower_water"), nullptr);
}

TEST_F(BathTest, LeavingWashedPlaysTheBathRewardUnwashedTheDogJustIdles) {
    open_with_pools(40);
    tap("dog_shower");
    engine.random().queue_next(1);
    engine.random().queue_next(60);
    tap("shower_out");
    EXPECT_FALSE(shown("shower_back"));
    EXPECT_EQ(object("star").parent()->name(), "room");
    EXPECT_EQ(std::string(Dog::dog_status), "basic");
    EXPECT_EQ(logo::achievement_num[4], 0);

    tap("dog_shower");
    rub(20);
    float washed = logo::dirty;
    ASSERT_GT(washed, 0.5f);
    tap("shower_out");
    EXPECT_EQ(pools.shown(), 0);
    // The after-bath shake pays the bath and leaves the dog idle.
    seconds(5);
    EXPECT_EQ(std::string(Dog::dog_status), "basic");
    EXPECT_EQ(logo::achievement_num[4], 1);
}

}  // namespace
