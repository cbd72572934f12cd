// The stacking kit's screens, pools and grid, on objects of their own.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "minigames/stacking/CustomGridLayout.h"
#include "minigames/stacking/ObjectPooler.h"
#include "minigames/stacking/ZyphUIManger.h"
#include "tests/support/SceneReading.h"

namespace {

class StackingKit : public testing::Test {
  protected:
    engine::Engine engine{engine::EngineConfig{}};

    engine::GameObject& screen(const char* name) {
        engine::GameObject& o = engine.create_object(name);
        o.set_active(false);
        return o;
    }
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
    screens.Back();
    EXPECT_TRUE(hud.active_self());
    EXPECT_FALSE(home.active_self());

    screens.OpenScreen("Shop");
    EXPECT_TRUE(hud.active_self());
    screens.OpenModal(UIScreensList::BuyPopUp);
    screens.OpenModal("Help");
    EXPECT_EQ(screens.modalScreen, &pop);
    EXPECT_TRUE(pop.active_self());
    EXPECT_EQ(errors(),
              (std::vector<std::string>{"error: Screen does not exist", "error: Screen does not exist"}));
    screens.CloseModal();
    EXPECT_FALSE(pop.active_self());
    EXPECT_TRUE(hud.active_self());
}

TEST_F(StackingKit, APoolGivesFreeCopiesAndGrowsOnlyWhenItMay) {
    auto& pooler = engine.create_object("pooler").add_component<ObjectPooler>();
    const engine::Prefab dot{"dot", [](engine::GameObject&) {}};
    pooler.itemsToPool = {{"Block", dot, 3, false}, {"Perfectfx", dot, 3, true}};
    pooler.CreateObjectPool();
    for (const char* name : {"Block", "Perfectfx"}) {
        // A copy taken hidden stays free: the next request gives it again.
        EXPECT_EQ(pooler.GetPooledObject(name, false), pooler.GetPooledObject(name, false));
        for (int k = 0; k < 3; ++k) ASSERT_NE(pooler.GetPooledObject(name, true), nullptr);
    }
    EXPECT_EQ(pooler.GetPooledObject(ObjectPoolItems::Block, true), nullptr);
    EXPECT_NE(pooler.GetPooledObject(ObjectPoolItems::Perfectfx, true), nullptr);
    EXPECT_EQ(pooler.pooledItemsList[1].size(), 4u);
    errors();
    EXPECT_EQ(pooler.GetPooledObject("leftover", true), nullptr);
    EXPECT_EQ(
        errors(),
        (std::vector<std::string>{
            "error: Item with this name not found. Compare the assigned name and the name being passed"}));
    pooler.disableAllPooled();
    for (const auto& pool : pooler.pooledItemsList)
        for (engine::GameObject* copy : pool) EXPECT_FALSE(copy->active_self());
}

TEST_F(StackingKit, AGridLaysOutRowsOfSquareCellsAndFitsItsHeight) {
    const struct {
        int children;
        float height;
    } cases[] = {{10, 2 * 10 + 3 * 4 + 4 * 92}, {3, 2 * 10 + 92}, {0, 0}};
    for (auto c : cases) {
        engine::GameObject& grid = engine.create_object("grid");
        grid.set_size({304, 500});  // cells of (304 - 2 x 10 - 2 x 4) / 3 = 92
        for (int k = 0; k < c.children; ++k) engine.create_object("cell" + std::to_string(k), &grid);
        auto& layout = grid.add_component<CustomGridLayout>();
        layout.coloumns = 3;
        layout.padding = 10;
        layout.spacing = 4;
        engine.run_seconds(0.2);
        EXPECT_FLOAT_EQ(grid.size().y, c.height) << c.children;
        if (c.children == 10) {
            engine::GameObject& last = *grid.children().back();
            EXPECT_FLOAT_EQ(last.size().x, 92);
            // Row 3, column 0: its top 10 + 3 x 96 below the grid's top edge.
            EXPECT_FLOAT_EQ(last.local_position().y, c.height / 2 - (10 + 3 * 96) - 46);
            EXPECT_FLOAT_EQ(last.local_position().x, -152 + 10 + 46);
        }
        engine.destroy(grid);
        engine.step();
    }
}

}  // namespace
