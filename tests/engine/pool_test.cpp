// The one pool rule: copies made hidden and numbered, a copy free by its own flag or also by its
// parents', and a full pool growing with a copy hidden or shown.
#include "engine/object/Pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"

namespace {

using engine::GameObject;
using engine::pool::Free;

// The list holds plain pointers to objects that live in the engine. The engine comes first because
// the parent is created from it.
struct PoolTest : testing::Test {
    engine::Engine engine;
    GameObject& parent = engine.create_object("pool");
    engine::Prefab drop{"drop", [](GameObject& o) { o.set_size({10, 10}); }};
    std::vector<GameObject*> copies;
};

TEST_F(PoolTest, CopiesAreMadeHiddenUnderTheParentAndNumberedByTheirPlace) {
    engine::pool::fill(copies, drop, &parent, 3);
    // The last argument goes between name and number, here nothing, where fill puts an underscore.
    // The number is the list's size before the copy is added, so the fourth is "drop3".
    engine::pool::add(copies, drop, &parent, "");
    ASSERT_EQ(copies.size(), 4u);
    const std::vector<std::string> names{"drop_0", "drop_1", "drop_2", "drop3"};
    for (size_t k = 0; k < copies.size(); ++k) {
        EXPECT_EQ(copies[k]->name(), names[k]);
        EXPECT_EQ(copies[k]->parent(), &parent);
        EXPECT_FALSE(copies[k]->active_self());
        EXPECT_EQ(copies[k]->size().x, 10) << "built by its template";
    }
}

TEST_F(PoolTest, ACopyIsFreeByItsOwnFlagOrAlsoByItsParents) {
    GameObject& hidden_box = engine.create_object("hidden_box");
    hidden_box.set_active(false);
    engine::pool::fill(copies, drop, &parent, 2);
    copies[0]->set_active(true);
    copies[0]->set_parent(&hidden_box);  // shown itself, hidden by its box
    struct Case {
        Free free;
        GameObject* first;
    };
    // Copy 0 has its own flag on, so hidden_self passes over it to copy 1. The other rule also
    // counts the hidden box above it and stops at copy 0.
    for (const Case& c : {Case{Free::hidden_self, copies[1]}, Case{Free::hidden_in_hierarchy, copies[0]}})
        EXPECT_EQ(engine::pool::first_free(copies, c.free), c.first);

    copies[1]->set_active(true);
    // With no free copy the search gives null and leaves the pool as it is; growing is left to
    // take.
    EXPECT_EQ(engine::pool::first_free(copies, Free::hidden_self), nullptr);
}

TEST_F(PoolTest, TakingHandsOutAFreeCopyAsItIsAndGrowsAFullPool) {
    engine::pool::fill(copies, drop, &parent, 1);
    EXPECT_EQ(&engine::pool::take(copies, drop, &parent, Free::hidden_self), copies[0]);
    EXPECT_FALSE(copies[0]->active_self()) << "the caller places and shows it";
    // Leaves the pool of one without a free copy, so the next take has to grow it.
    copies[0]->set_active(true);
    for (bool new_shown : {false, true}) {
        GameObject& grown = engine::pool::take(copies, drop, &parent, Free::hidden_self, new_shown);
        EXPECT_EQ(&grown, copies.back());
        EXPECT_EQ(grown.active_self(), new_shown);
        // Without this the copy grown hidden would be free, and the second pass would get it back
        // instead of a new one.
        grown.set_active(true);
    }
    // One filled and two grown; the last was added when the list held two, hence "drop_2".
    EXPECT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies.back()->name(), "drop_2");
}

}  // namespace
