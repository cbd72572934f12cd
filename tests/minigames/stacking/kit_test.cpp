// The stacking kit's screens and pools, on objects of their own.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "minigames/stacking/ObjectPooler.h"
#include "minigames/stacking/ZyphUIManger.h"
#include "tests/support/SceneReading.h"

namespace {

// Each test gets an engine of its own, so objects and log lines do not carry over from one test to
// the next.
class StackingKit : public testing::Test {
  protected:
    engine::Engine engine{engine::EngineConfig{}};

    // Starts hidden, so a screen found active later was opened by the manager.
    engine::GameObject& screen(const char* name) {
        engine::GameObject& o = engine.create_object(name);
        o.set_active(false);
        return o;
    }
    // Reading uses the lines up: each call gives only the errors logged since the one before.
    std::vector<std::string> errors() {
        std::vector<std::string> lines;
        for (const std::string& line : engine.log().take_new_lines())
            if (line.starts_with("error: ")) lines.push_back(line);
        return lines;
    }
};

TEST_F(StackingKit, ScreensOpenOneAtATimeAndBackReturns) {
    engine::GameObject& home = screen("HomeScreen");
    engine::GameObject& hud = screen("HUD");
    engine::GameObject& pop = screen("BuyPopUp");
    auto& screens = engine.create_object("screens").add_component<ZyphUIManger>();
    screens.UIScreens = {{"HomeScreen", &home}, {"HUD", &hud}, {"BuyPopUp", &pop}};
    screens.awake();
    // Drops whatever the setup logged, so that the comparison further down sees only the two
    // unknown names.
    errors();

    // Back with nothing to return to opens the main screen.
    screens.Back();
    EXPECT_TRUE(home.active_self());
    screens.OpenScreen(UIScreensList::HUD);
    EXPECT_FALSE(home.active_self());
    EXPECT_TRUE(hud.active_self());
    screens.Back();
    EXPECT_TRUE(home.active_self());
    EXPECT_FALSE(hud.active_self());
    // Back also makes the screen just left the new place to return to, so a second call swaps the
    // HUD in again instead of going further back.
    screens.Back();
    EXPECT_TRUE(hud.active_self());
    EXPECT_FALSE(home.active_self());

    // An unknown name changes nothing that is open and logs one error. The HUD stays up here, and
    // modalScreen still points to the pop-up after "Help".
    screens.OpenScreen("Shop");
    EXPECT_TRUE(hud.active_self());
    screens.OpenModal(UIScreensList::BuyPopUp);
    screens.OpenModal("Help");
    EXPECT_EQ(screens.modalScreen, &pop);
    EXPECT_TRUE(pop.active_self());
    EXPECT_EQ(errors(),
              (std::vector<std::string>{"error: Screen does not exist", "error: Screen does not exist"}));
    // The modal lies over the screen, so closing it leaves the HUD active without opening it
    // again.
    screens.CloseModal();
    EXPECT_FALSE(pop.active_self());
    EXPECT_TRUE(hud.active_self());
}

TEST_F(StackingKit, APoolGivesFreeCopiesAndGrowsOnlyWhenItMay) {
    auto& pooler = engine.create_object("pooler").add_component<ObjectPooler>();
    const engine::Prefab dot{"dot", [](engine::GameObject&) {}};
    // Both pools begin with three copies. The last field says whether a fourth may be made when
    // none is free.
    pooler.itemsToPool = {{"Block", dot, 3, false}, {"Perfectfx", dot, 3, true}};
    pooler.CreateObjectPool();
    for (const char* name : {"Block", "Perfectfx"}) {
        // A copy taken hidden stays free: the next request gives it again.
        EXPECT_EQ(pooler.GetPooledObject(name, false), pooler.GetPooledObject(name, false));
        // Passing true shows the copy, which is what makes it taken, so three calls use up the
        // three copies.
        for (int k = 0; k < 3; ++k) ASSERT_NE(pooler.GetPooledObject(name, true), nullptr);
    }
    // This is the fourth request for each pool: the fixed one gives null, the other adds a copy
    // and its list grows to 4. pooledItemsList keeps the order of itemsToPool, so index 1 is
    // "Perfectfx".
    EXPECT_EQ(pooler.GetPooledObject(ObjectPoolItems::Block, true), nullptr);
    EXPECT_NE(pooler.GetPooledObject(ObjectPoolItems::Perfectfx, true), nullptr);
    EXPECT_EQ(pooler.pooledItemsList[1].size(), 4u);
    // Clears the lines of the requests above, so that only the unknown name's error is compared.
    errors();
    EXPECT_EQ(pooler.GetPooledObject("leftover", true), nullptr);
    EXPECT_EQ(
        errors(),
        (std::vector<std::string>{
            "error: Item with this name not found. Compare the assigned name and the name being passed"}));
    // Has to reach the copy added later as well as the three made at the start.
    pooler.disableAllPooled();
    for (const auto& pool : pooler.pooledItemsList)
        for (engine::GameObject* copy : pool) EXPECT_FALSE(copy->active_self());
}

}  // namespace
