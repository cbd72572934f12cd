/*
 * Puts a safearea on an interface object under the 1080 by 1920 canvas and measures where its top
 * and bottom edges land. Canvas heights run from -960 to 960 around the centre. The component
 * publishes itself and its rectangle through statics, which the tests read. A test that wants a
 * notch must replace screen_safe_area before it calls make_interface.
 */
#include "core/safearea.h"
#include "service_fixture.h"

namespace {

class SafeAreaTest : public ServiceTest {
  protected:
    // The function is static, so a notch left in place would reach the next test.
    void TearDown() override { safearea::screen_safe_area = nullptr; }

    safearea& make_interface(engine::GameObject* menu = nullptr, engine::GameObject* marker = nullptr,
                             engine::GameObject* floor = nullptr) {
        engine::GameObject& root = engine.create_object("interface", &canvas);
        safearea* made = nullptr;
        // add_component returns before the three pointers are set, so they are filled within the
        // same construct call. The menu is already lifted when make_interface returns.
        engine.construct([&] {
            made = &root.add_component<safearea>();
            made->menu = menu;
            made->menu_check = marker;
            made->floor_check = floor;
        });
        return *made;
    }
    // rect_max is relative to the rectangle's position, so the two are added to get the edge.
    float top() const { return safearea::rect->position().y + safearea::rect->rect_max().y; }
    float bottom() const { return safearea::rect->position().y + safearea::rect->rect_min().y; }
};

}  // namespace

TEST_F(SafeAreaTest, AFullScreenSafeAreaFillsTheCanvas) {
    safearea& area = make_interface();
    EXPECT_EQ(safearea::scrip, &area);
    EXPECT_EQ(safearea::newAnchorMin, engine::Vec2(0, 0));
    EXPECT_EQ(safearea::newAnchorMax, engine::Vec2(1, 1));
    EXPECT_EQ(safearea::rect->size(), engine::Vec2(1080, 1920));
    EXPECT_FLOAT_EQ(top(), 960);
}

TEST_F(SafeAreaTest, ANotchAtTheTopMovesTheTopEdgeBelowIt) {
    // The area starts 40 above the bottom and is 1780 high, so it ends at 1820. Less the half
    // height of 960, the edges lie at 860 and -920.
    safearea::screen_safe_area = [] { return ScreenRect{0, 40, 1080, 1780}; };
    make_interface();
    EXPECT_FLOAT_EQ(safearea::newAnchorMax.y, 1820.0f / 1920.0f);
    EXPECT_FLOAT_EQ(top(), 860);
    EXPECT_FLOAT_EQ(bottom(), -920);
}

// A banner of 100 takes its height off the top only, 960 to 860. Removing it takes the same height
// to get back to 960.
TEST_F(SafeAreaTest, ABannerLowersTheTopEdgeAndItsRemovalRestoresIt) {
    safearea& area = make_interface();
    area.ad_set(100);
    EXPECT_FLOAT_EQ(top(), 860);
    EXPECT_FLOAT_EQ(bottom(), -960);
    area.ad_remove(100);
    EXPECT_FLOAT_EQ(top(), 960);
}

// The floor at -850 is 50 above the menu at -900, so the menu rises by 50 and keeps its x of 30. A
// floor that later drops to -950 must not pull it down again.
TEST_F(SafeAreaTest, TheMenuBarIsLiftedToItsFloorButNeverLowered) {
    engine::GameObject& menu = engine.create_object("menu", &canvas);
    engine::GameObject& marker = engine.create_object("menu_check", &menu);
    engine::GameObject& floor = engine.create_object("floor_check", &canvas);
    menu.set_local_position({30, -900, 0});
    floor.set_local_position({0, -850, 0});
    make_interface(&menu, &marker, &floor);
    EXPECT_EQ(menu.position(), engine::Vec3(30, -850, 0));

    floor.set_local_position({0, -950, 0});
    safearea::scrip->ad_set(0);
    EXPECT_EQ(menu.position(), engine::Vec3(30, -850, 0));
}

TEST_F(SafeAreaTest, TheLiveInstanceIsClearedWithItsObject) {
    safearea& area = make_interface();
    engine.destroy(area.game_object());
    // Destruction is complete only after a step, so the statics are read after it.
    engine.step();
    EXPECT_EQ(safearea::scrip, nullptr);
    EXPECT_EQ(safearea::rect, nullptr);
}
