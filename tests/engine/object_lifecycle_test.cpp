/*
 * Follows objects through waking, enabling, starting, disabling and destruction, and checks
 * lookup, child order and transforms. Probe components write each callback into one shared
 * journal, which the tests compare as a whole, so that both the order and the absence of calls
 * count. Many steps take effect only at the end of a frame, so tests look at the state before and
 * after step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

// Outlives the single tests, which is why the fixture clears it before each one.
std::vector<std::string> journal;

struct Probe : Component {
    std::string id;
    std::string partner;  // an object this one looks up when it wakes
    explicit Probe(std::string i, std::string p = "") : id(std::move(i)), partner(std::move(p)) {}
    // The lookup happens while waking, so the entry shows whether the partner could already be
    // found at that moment.
    void awake() override {
        journal.push_back("awake " + id +
                          (partner.empty() ? "" : (find(partner) ? " sees " : " misses ") + partner));
    }
    void on_enable() override { journal.push_back("enable " + id); }
    void start() override { journal.push_back("start " + id); }
    void on_disable() override { journal.push_back("disable " + id); }
    void on_destroy() override { journal.push_back("destroy " + id); }
};

struct LifecycleTest : ::testing::Test {
    void SetUp() override { journal.clear(); }
    Engine engine;
};

std::vector<std::string> names_of(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (auto* o : objects) names.push_back(o->name());
    return names;
}

}  // namespace

TEST_F(LifecycleTest, ASceneWakesWholeBeforeAnythingStarts) {
    // The first object looks for one created after it, which works only if nothing wakes before
    // this function has built the whole scene.
    engine.scenes().register_scene(3, "room", [](Scene& scene) {
        scene.create("first").add_component<Probe>("a", "second");
        scene.create("second").add_component<Probe>("b", "first");
        auto& hidden = scene.create("hidden");
        // Hidden before the probe is added, so the probe does not wake with the scene.
        hidden.set_active(false);
        hidden.add_component<Probe>("h");
    });
    engine.open_scene_now(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake a sees second", "enable a", "awake b sees first",
                                                 "enable b"}));
    journal.clear();
    engine.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "start b"}));
    journal.clear();
    // Showing the object wakes and enables it within this very call. Its start is not in the
    // journal yet, as that waits for a frame.
    engine.find_any("hidden")->set_active(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake h", "enable h"}));
}

TEST_F(LifecycleTest, LoadingAnotherSceneDestroysTheOldOneButKeepsKeptObjects) {
    engine.scenes().register_scene(0, "logo", [&](Scene& scene) {
        scene.create("old").add_component<Probe>("old");
        auto& kept = scene.create("kept");
        kept.add_component<Probe>("kept");
        Engine::current().dont_destroy_on_load(kept);
    });
    engine.scenes().register_scene(1, "home",
                                   [](Scene& scene) { scene.create("new").add_component<Probe>("new"); });
    engine.open_scene_now(0);
    // Lets the first scene get its starts done, so that the journal cleared next holds only what
    // the load causes.
    engine.step();
    journal.clear();
    ASSERT_TRUE(engine.scenes().load("home"));
    EXPECT_TRUE(journal.empty()) << "a load takes effect at the end of the frame";
    engine.step();
    EXPECT_EQ(engine.active_scene().name(), "home");
    // The old scene is gone before the new one wakes. The kept object adds no entry, and the new
    // one has not started yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"disable old", "destroy old", "awake new", "enable new"}));
    EXPECT_NE(engine.find("kept"), nullptr);
    EXPECT_EQ(engine.find("old"), nullptr);
    EXPECT_FALSE(engine.scenes().load("nowhere"));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    auto& doomed = engine.create_object("doomed");
    doomed.add_component<Probe>("d");
    auto& later = engine.create_object("later");
    later.add_component<Probe>("l");
    engine.destroy(doomed);
    // The delay is 0.1 seconds, or five frames: the object outlives the first step and is gone
    // after five more.
    engine.destroy(later, 0.1);
    EXPECT_NE(engine.find("doomed"), nullptr);
    engine.step();
    EXPECT_EQ(engine.find("doomed"), nullptr);
    EXPECT_NE(engine.find("later"), nullptr);
    engine.run_frames(5);
    EXPECT_EQ(engine.find("later"), nullptr);
}

TEST_F(LifecycleTest, SiblingIndexRemovesThenInsertsAndClamps) {
    auto& parent = engine.create_object("parent");
    for (const char* name : {"a", "b", "c", "d"}) engine.create_object(name, &parent);
    struct Case {
        const char* mover;
        int index;
        std::vector<std::string> order;
    };
    // Each case starts from the order the previous one left. After the first, "d" moves to the
    // front of b, c, a, d and gives d, b, c, a.
    const std::vector<Case> cases = {
        {"a", 2, {"b", "c", "a", "d"}},  // removed first, so index 2 counts without it
        {"d", 0, {"d", "b", "c", "a"}},  {"b", 99, {"d", "c", "a", "b"}},  // out of range: last
        {"d", -1, {"c", "a", "b", "d"}},                                   // -1: last
        {"a", 3, {"c", "b", "d", "a"}},
    };
    for (const auto& c : cases) {
        parent.find_child(c.mover)->set_sibling_index(c.index);
        EXPECT_EQ(names_of(parent.children()), c.order) << c.mover << " to " << c.index;
    }
    EXPECT_EQ(parent.find_child("b")->sibling_index(), 1);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyAndPathsSeeAll) {
    auto& panel = engine.create_object("panel");
    auto& ok = engine.create_object("ok", &panel);
    engine.create_object("label", &ok);
    panel.set_active(false);
    EXPECT_EQ(engine.find("ok"), nullptr);
    EXPECT_EQ(engine.find_any("ok"), &ok);
    EXPECT_EQ(engine.active_scene().find_path("panel/ok/label"), ok.find_child("label"));
    // The object's own flag is still set, but a hidden parent makes it inactive in the hierarchy,
    // which is what find() goes by.
    EXPECT_FALSE(ok.active_in_hierarchy());
    EXPECT_TRUE(ok.active_self());
}

TEST_F(LifecycleTest, WorldPositionsComposeThroughParents) {
    auto& parent = engine.create_object("parent");
    parent.set_local_position({100, 50});
    parent.set_local_scale(2.0f);
    parent.set_local_rotation(90);
    auto& child = engine.create_object("child", &parent);
    child.set_local_position({10, 0});
    // Scale comes first, then rotation, then the offset: (10, 0) becomes (20, 0), a quarter turn
    // makes it (0, 20), and the parent's position brings it to (100, 70).
    Vec3 world = child.position();
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 70, 1e-3);
    // Setting a world position has to undo the parent's transform: the local position that lands
    // on the origin is (-25, 50).
    child.set_position({0, 0});
    EXPECT_NEAR(child.position().x, 0, 1e-3);
    EXPECT_NEAR(child.position().y, 0, 1e-3);
}
