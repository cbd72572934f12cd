// The frame calls update and late_update from lists it keeps between
// changes; these cases change what is active in the middle of a pass, where
// kept lists would go wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes its name on each update, then runs the action it was given once.
struct Logger : Component {
    std::string id;
    std::function<void()> next_update;
    explicit Logger(std::string i) : id(std::move(i)) {}
    void update() override {
        journal.push_back(id);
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
    EXPECT_EQ(frame(), (std::vector<std::string>{"later", "earlier hidden", "shower", "hidden"}));
    loggers[0]->next_update = [&] { loggers[2]->set_enabled(false); };
    EXPECT_EQ(frame(), (std::vector<std::string>{"later", "earlier hidden", "hidden"}));
}

TEST_F(UpdateListsTest, ComponentsWithoutAnUpdateStillGetTheirLateUpdate) {
    engine.create_object("a").add_component<LateLogger>("a");
    engine.create_object("b").add_component<Logger>("b");
    auto& c = engine.create_object("c");
    c.add_component<LateLogger>("c");
    engine.step();
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "late a", "late c"}));
    c.set_active(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "late a"}));
    c.set_active(true);
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "late a", "late c"}));
}

TEST_F(UpdateListsTest, StepHandlersFollowTheDrawOrderAsObjectsMove) {
    physics_2d();
    auto& first = engine.create_object("first");
    auto& second = engine.create_object("second");
    first.add_component<Stepper>("first");
    second.add_component<Stepper>("second");
    engine.step();
    EXPECT_EQ(frame(), (std::vector<std::string>{"step first", "step second"}));
    first.set_as_last_sibling();
    EXPECT_EQ(frame(), (std::vector<std::string>{"step second", "step first"}));
    first.set_parent(&second);  // a child draws after its parent
    second.set_as_last_sibling();
    EXPECT_EQ(frame(), (std::vector<std::string>{"step second", "step first"}));
    second.set_active(false);  // and hides with it
    EXPECT_EQ(frame(), (std::vector<std::string>{}));
}
