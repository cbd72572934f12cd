// The frame calls update and late_update from lists it keeps between
// changes; these cases change what is active in the middle of a pass, where
// kept lists would go wrong.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

// Shared by the logging components below. SetUp and frame() both empty it, so a comparison sees
// the calls of one frame and those of a bare engine.step() before it are dropped.
std::vector<std::string> journal;

// Writes its name on each update, then runs the action it was given once.
struct Logger : Component {
    std::string id;
    std::function<void()> next_update;
    explicit Logger(std::string i) : id(std::move(i)) {}
    void update() override {
        journal.push_back(id);
        // The name is written before the action runs, so what the action changes can only show
        // after it in the journal. std::exchange empties next_update before the call, which makes
        // the action run once and lets it set a new one for a later update.
        if (auto action = std::exchange(next_update, {})) action();
    }
};

// Writes its name on each late update only.
struct LateLogger : Component {
    std::string id;
    explicit LateLogger(std::string i) : id(std::move(i)) {}
    void late_update() override { journal.push_back("late " + id); }
};

struct Stepper : Component, PhysicsStepHandler2D {
    std::string id;
    explicit Stepper(std::string i) : id(std::move(i)) {}
    void on_physics_step_2d() override { journal.push_back("step " + id); }
};

struct UpdateListsTest : ::testing::Test {
    void SetUp() override { journal.clear(); }
    // Returns a copy of what one engine step wrote. Changes made just before the call are
    // therefore already in force for the whole frame.
    std::vector<std::string> frame() {
        journal.clear();
        engine.step();
        return journal;
    }
    Engine engine;
};

}  // namespace

TEST_F(UpdateListsTest, WhatAnUpdateShowsOrHidesIsUpdatedInTheSameFrameInCreationOrder) {
    std::vector<GameObject*> objects;
    std::vector<Logger*> loggers;
    // The position in this list is the creation order the cases rely on: index 2 makes the
    // changes, 0 and 1 come before it, 3 and 4 after it.
    for (const char* name : {"later", "earlier hidden", "shower", "hidden", "doomed"}) {
        objects.push_back(&engine.create_object(name));
        loggers.push_back(&objects.back()->add_component<Logger>(name));
    }
    engine.step();  // every one starts
    objects[1]->set_active(false);
    objects[3]->set_active(false);
    loggers[2]->next_update = [&] {
        objects[1]->set_active(true);   // created earlier: its turn has passed this frame
        objects[3]->set_active(true);   // created later: updated this frame
        objects[4]->set_active(false);  // not updated any more
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"later", "shower", "hidden"}));
    // The object shown again takes its old place by creation, second, and isn't added at the end.
    EXPECT_EQ(frame(), (std::vector<std::string>{"later", "earlier hidden", "shower", "hidden"}));
    // The first logger switches off the third before its turn, so "shower" is missing from that
    // same frame.
    loggers[0]->next_update = [&] { loggers[2]->set_enabled(false); };
    EXPECT_EQ(frame(), (std::vector<std::string>{"later", "earlier hidden", "hidden"}));
}

TEST_F(UpdateListsTest, ComponentsWithoutAnUpdateStillGetTheirLateUpdate) {
    engine.create_object("a").add_component<LateLogger>("a");
    engine.create_object("b").add_component<Logger>("b");
    auto& c = engine.create_object("c");
    c.add_component<LateLogger>("c");
    engine.step();
    // Only b overrides update, so a and c must turn up in the late pass without having been in the
    // update pass.
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "late a", "late c"}));
    c.set_active(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "late a"}));
    c.set_active(true);
    // Shown again, c comes back after a, and b's update still precedes both late calls.
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "late a", "late c"}));
}

TEST_F(UpdateListsTest, WhatAnUpdateShowsAgainGetsItsLateUpdateInTheSameFrame) {
    auto& shower = engine.create_object("shower").add_component<Logger>("shower");
    auto& shown = engine.create_object("shown");
    shown.add_component<LateLogger>("shown");
    engine.step();
    shown.set_active(false);
    // With the object hidden its late call must be gone; otherwise the next frame would prove
    // nothing about showing it again.
    EXPECT_EQ(frame(), (std::vector<std::string>{"shower"}));
    shower.next_update = [&] { shown.set_active(true); };
    EXPECT_EQ(frame(), (std::vector<std::string>{"shower", "late shown"}));
}

TEST_F(UpdateListsTest, StepHandlersFollowTheDrawOrderAsObjectsMove) {
    physics_2d();
    auto& first = engine.create_object("first");
    auto& second = engine.create_object("second");
    first.add_component<Stepper>("first");
    second.add_component<Stepper>("second");
    engine.step();
    EXPECT_EQ(frame(), (std::vector<std::string>{"step first", "step second"}));
    // Both are roots, so making the first the last sibling swaps the two steps although the
    // creation order is unchanged.
    first.set_as_last_sibling();
    EXPECT_EQ(frame(), (std::vector<std::string>{"step second", "step first"}));
    first.set_parent(&second);  // a child draws after its parent
    // The second is now last among the roots, and its child goes with it, so the order stays
    // parent first.
    second.set_as_last_sibling();
    EXPECT_EQ(frame(), (std::vector<std::string>{"step second", "step first"}));
    second.set_active(false);  // and hides with it
    EXPECT_EQ(frame(), (std::vector<std::string>{}));
}

namespace {

// The moves a random script makes, played both by the engine and by a plain
// walk over every component in creation order at each pass: the walk is what
// the kept lists must come to.
struct World {
    // The order matters: act() and play() cast a draw from 0 to 3 to a Kind. With start_only a
    // component overrides neither update nor late_update.
    enum Kind { update_and_late, update_only, late_only, start_only };
    // Two worlds with the same seed make the same draws as long as their calls come in the same
    // order. The overrides draw nothing from rng themselves; one that did would put the two
    // scripts out of step.
    explicit World(unsigned seed) : rng(seed) {}
    virtual ~World() = default;
    virtual void make_object(int parent) = 0;  // parent -1: a root
    virtual void attach(int object, Kind kind) = 0;
    virtual void toggle_active(int object) = 0;
    virtual void toggle_enabled(int component) = 0;
    virtual void destroy_object(int object) = 0;
    virtual void destroy_component(int component) = 0;
    virtual void move(int object, int parent) = 0;
    virtual void frame() = 0;

    // Gives 0 to count - 1. The count must be above zero, which play() ensures by making objects
    // and components before the first act().
    int pick(int count) { return static_cast<int>(rng() % static_cast<unsigned>(count)); }
    void act() {
        // Draws 4 and 5 both fall to the default, so a move comes up in two of six draws. Ids may
        // belong to something already destroyed; the overrides then do nothing, but the draws are
        // spent in both worlds alike.
        switch (pick(6)) {
            case 0:
                return attach(pick(objects), static_cast<Kind>(pick(4)));
            case 1:
                return toggle_active(pick(objects));
            case 2:
                return toggle_enabled(pick(components));
            case 3:
                return pick(4) == 0 ? destroy_object(pick(objects)) : destroy_component(pick(components));
            default:
                // The parent runs from -1 to objects - 1: with 8 objects, a draw of 0 asks for a
                // root and a draw of 8 for object 7.
                return move(pick(objects), pick(objects + 1) - 1);
        }
    }
    // A call now and then changes what is active in the middle of its pass.
    void called(const char* pass, int id) {
        // The call is noted before the draw, so the list keeps the order of calls even when the
        // action that follows changes the rest of the pass.
        calls.push_back(std::string(pass) + " " + std::to_string(id));
        if (pick(4) == 0) act();
    }
    std::vector<std::vector<std::string>> play(int frames) {
        // The first object draws pick(1) - 1, which is -1, so it is a root; later ones may hang
        // under any object made before them.
        for (int i = 0; i < 8; ++i) make_object(pick(objects + 1) - 1);
        for (int i = 0; i < 16; ++i) attach(pick(objects), static_cast<Kind>(pick(4)));
        std::vector<std::vector<std::string>> frames_seen;
        for (int f = 0; f < frames; ++f) {
            // Three changes between frames, on top of those made inside the passes by called().
            for (int i = 0; i < 3; ++i) act();
            calls.clear();
            frame();
            frames_seen.push_back(calls);
        }
        return frames_seen;
    }

    std::mt19937 rng;
    // These count what was ever made, not what is alive, so an id is never used again and can
    // index the vectors of both worlds.
    int objects = 0, components = 0;
    std::vector<std::string> calls;
};

struct Scripted : Component {
    Scripted(World& w, int i, std::vector<bool>& g) : world(w), id(i), gone(g) {}
    // Marks the id as gone at the moment the engine really destroys the component; living() relies
    // on this before it touches the raw pointer.
    ~Scripted() override { gone[static_cast<size_t>(id)] = true; }
    void start() override { world.called("start", id); }
    World& world;
    int id;
    std::vector<bool>& gone;
};
struct UpdatingAndLate : Scripted {
    using Scripted::Scripted;
    void update() override { world.called("update", id); }
    void late_update() override { world.called("late", id); }
};
struct UpdatingOnly : Scripted {
    using Scripted::Scripted;
    void update() override { world.called("update", id); }
};
struct LateOnly : Scripted {
    using Scripted::Scripted;
    void late_update() override { world.called("late", id); }
};

// Plays the script on the real engine. Objects are held weakly, so a destroyed one simply fails to
// lock and the action on it is dropped.
struct EngineWorld : World {
    using World::World;
    void make_object(int parent) override {
        auto above = parent >= 0 ? objects_[static_cast<size_t>(parent)].lock() : nullptr;
        objects_.push_back(engine.create_object("o" + std::to_string(objects++), above.get()).weak());
    }
    void attach(int object, Kind kind) override {
        // The id and its slots are taken before the object is looked up. A failed attach must
        // still use up an id, or the numbering would drift from WalkedWorld's, and the destructor
        // needs its slot in gone to exist.
        const int id = components++;
        gone.push_back(false);
        components_.push_back(nullptr);
        auto o = objects_[static_cast<size_t>(object)].lock();
        if (!o) return void(gone.back() = true);
        Component* made = nullptr;
        if (kind == update_and_late) made = &o->add_component<UpdatingAndLate>(*this, id, gone);
        if (kind == update_only) made = &o->add_component<UpdatingOnly>(*this, id, gone);
        if (kind == late_only) made = &o->add_component<LateOnly>(*this, id, gone);
        if (kind == start_only) made = &o->add_component<Scripted>(*this, id, gone);
        components_.back() = made;
    }
    void toggle_active(int object) override {
        if (auto o = objects_[static_cast<size_t>(object)].lock()) o->set_active(!o->active_self());
    }
    void toggle_enabled(int component) override {
        if (Component* c = living(component)) c->set_enabled(!c->enabled());
    }
    void destroy_object(int object) override {
        if (auto o = objects_[static_cast<size_t>(object)].lock()) engine.destroy(*o);
    }
    void destroy_component(int component) override {
        if (Component* c = living(component)) c->game_object().destroy_component(*c);
    }
    void move(int object, int parent) override {
        auto o = objects_[static_cast<size_t>(object)].lock();
        auto above = parent >= 0 ? objects_[static_cast<size_t>(parent)].lock() : nullptr;
        // A null above stands for the root only when parent is -1. If the parent asked for is
        // destroyed, the move is dropped instead of making the object a root.
        if (o && (parent < 0 || above)) o->set_parent(above.get());
    }
    void frame() override { engine.step(); }
    // The stored pointer dangles once the component is destroyed, so the flag is asked first.
    Component* living(int id) {
        return gone[static_cast<size_t>(id)] ? nullptr : components_[static_cast<size_t>(id)];
    }

    std::vector<bool> gone;  // outlives the engine, whose end destroys the components
    Engine engine;
    std::vector<std::weak_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
};

// The plain model of the engine's rules. A destroy request only sets doomed; gone follows at the
// end of frame(), so something doomed is still called, moved and toggled until then.
struct WalkedWorld : World {
    using World::World;
    struct Object {
        int parent;
        bool active = true, doomed = false, gone = false;
    };
    struct Piece {
        int object;
        Kind kind;
        bool enabled = true, awoken = false, started = false, doomed = false, gone = false;
    };
    void make_object(int parent) override {
        objects_.push_back({parent});
        ++objects;
    }
    void attach(int object, Kind kind) override {
        ++components;
        pieces_.push_back({object, kind});
        // The piece is added even on a destroyed object, so that its id matches the one
        // EngineWorld used up.
        if (objects_[static_cast<size_t>(object)].gone) pieces_.back().gone = true;
        wake();
    }
    void toggle_active(int object) override {
        Object& o = objects_[static_cast<size_t>(object)];
        if (o.gone) return;
        o.active = !o.active;
        wake();
    }
    void toggle_enabled(int component) override {
        Piece& p = pieces_[static_cast<size_t>(component)];
        // No wake() here, since waking doesn't depend on enabled.
        if (!p.gone) p.enabled = !p.enabled;
    }
    void destroy_object(int object) override {
        if (!objects_[static_cast<size_t>(object)].gone) objects_[static_cast<size_t>(object)].doomed = true;
    }
    void destroy_component(int component) override {
        if (!pieces_[static_cast<size_t>(component)].gone)
            pieces_[static_cast<size_t>(component)].doomed = true;
    }
    void move(int object, int parent) override {
        Object& o = objects_[static_cast<size_t>(object)];
        if (o.gone || (parent >= 0 && objects_[static_cast<size_t>(parent)].gone) || parent == o.parent)
            return;
        // Climbs from the new parent to its root. If 1 is under 0, moving 0 under 1 visits 1, then
        // 0, and is refused. Refusing keeps the parents free of loops, without which this climb
        // and shown() might never end.
        for (int above = parent; above >= 0; above = objects_[static_cast<size_t>(above)].parent) {
            if (above == object) return;  // under itself
        }
        o.parent = parent;
        wake();
    }
    void frame() override {
        // Taken before the first pass, so a component attached during the frame waits for the next
        // one in all three passes.
        const size_t before = pieces_.size();
        // A piece started here can also update and late update in this frame. One first shown
        // during the update pass is awoken but not started, so it gets neither until a later start
        // pass.
        walk(before, "start", [](const Piece& p) { return p.awoken && !p.started; });
        walk(before, "update", [](const Piece& p) {
            return p.started && (p.kind == update_and_late || p.kind == update_only);
        });
        walk(before, "late",
             [](const Piece& p) { return p.started && (p.kind == update_and_late || p.kind == late_only); });
        // Objects are buried first, because the loop over the pieces reads gone from their
        // objects.
        for (size_t i = 0; i < objects_.size(); ++i) {
            if (objects_[i].doomed) bury(static_cast<int>(i));
        }
        for (Piece& p : pieces_) p.gone = p.gone || p.doomed || objects_[static_cast<size_t>(p.object)].gone;
    }

    // One inactive ancestor is enough to hide an object; the climb ends at parent -1.
    bool shown(int object) const {
        for (; object >= 0; object = objects_[static_cast<size_t>(object)].parent) {
            if (!objects_[static_cast<size_t>(object)].active) return false;
        }
        return true;
    }
    // Objects first shown wake their components, enabled or not.
    void wake() {
        // Once set, awoken stays set, even if the object is hidden again before the start pass.
        for (Piece& p : pieces_) p.awoken = p.awoken || (!p.gone && shown(p.object));
    }
    template <class Ready>
    void walk(size_t before, const char* pass, Ready ready) {
        for (size_t i = 0; i < before; ++i) {
            Piece& p = pieces_[i];
            // Tested at each piece's own turn, so a change made by an earlier call in the pass
            // already counts.
            if (p.gone || !p.enabled || !shown(p.object) || !ready(p)) continue;
            // Must come before called(): an action there may attach a piece and make pieces_
            // reallocate, after which p is no longer valid.
            if (std::string(pass) == "start") p.started = true;
            called(pass, static_cast<int>(i));
        }
    }
    void bury(int object) {
        objects_[static_cast<size_t>(object)].gone = true;
        for (size_t i = 0; i < objects_.size(); ++i) {
            // Children go with their parent; skipping those already gone spares walking their
            // branches again.
            if (objects_[i].parent == object && !objects_[i].gone) bury(static_cast<int>(i));
        }
    }

    std::vector<Object> objects_;
    std::vector<Piece> pieces_;
};

}  // namespace

TEST(UpdateListsRandomTest, KeptListsCallWhatAWalkOverEveryComponentCalls) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        EngineWorld kept(seed);
        WalkedWorld walked(seed);
        // Each world plays its whole script alone with its own generator, so the order of these
        // two lines doesn't matter.
        const auto expected = walked.play(60);
        const auto seen = kept.play(60);
        for (size_t f = 0; f < expected.size(); ++f) {
            // Stops at the first frame that differs, since from there the draws of the two worlds
            // part and later frames say nothing.
            ASSERT_EQ(seen[f], expected[f]) << "seed " << seed << ", frame " << f;
        }
    }
}
