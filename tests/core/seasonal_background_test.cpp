/*
 * Builds the seasonal background on a fixed device date and checks the sprites and the leaf number
 * it picks when the scene starts.
 */
#include "core/GameClock.h"
#include "core/SharedServices.h"
#include "core/back_check.h"
#include "engine/ui/Image.h"
#include "platform/FakeServices.h"
#include "service_fixture.h"

namespace {

// Offline, so the season follows the device's date.
class SeasonalBackgroundTest : public ServiceTest {
  protected:
    // The lambda runs at once, because the base constructor needs the finished config to build the
    // engine.
    SeasonalBackgroundTest()
        : ServiceTest([] {
              engine::EngineConfig c;
              c.device_start_local = {2026, 2, 10, 23, 0, 0};
              return c;
          }()) {}
    void SetUp() override {
        ServiceTest::SetUp();
        fakes.network->set_online(false);
    }

    platform::FakeServices fakes;
    // Declared after fakes, whose services it is given.
    platform::UseServices use{fakes.services};
};

}  // namespace

TEST_F(SeasonalBackgroundTest, TheBackgroundsAndTheLeavesFollowTheDateWhenTheSceneStarts) {
    // Reset because the static could still hold a 6 from an earlier scene.
    back_check::fall_num = 0;
    back_check* background = nullptr;
    engine.construct([&] { background = &build_seasonal_background(engine.active_scene(), canvas); });
    engine.step();
    EXPECT_EQ(back_check::fall_num, 6);
    for (const engine::Image* img : background->back_img) EXPECT_EQ(img->sprite, background->back_sp[6]);
    // If these two sprites were equal, the loop above would also accept the wrong background.
    EXPECT_FALSE(background->back_sp[6] == background->back_sp[1]);
}
