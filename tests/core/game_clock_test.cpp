#include "core/GameClock.h"
#include "platform/FakeServices.h"
#include "platform/backend/Backend.h"
#include "service_fixture.h"
#include "tests/support/TempFolder.h"

namespace {

// The device is nine hours ahead of UTC; the server's clock starts at 01:00
// UTC, which is 10:00 on the device, while the device's own clock says 12:00.
class GameClockTest : public ServiceTest {
  protected:
    GameClockTest()
        : ServiceTest([] {
              engine::EngineConfig c;
              c.device_start_local = {2026, 3, 1, 12, 0, 0};
              c.utc_offset_minutes = 9 * 60;
              return c;
          }()) {}
    void SetUp() override {
        ServiceTest::SetUp();
        GameClock::today_inDate.clear();
        backend::set_current(&server);
    }
    void TearDown() override {
        backend::set_current(nullptr);
        GameClock::today_inDate.clear();
    }

    // The client's poll of a frame, as the account runs it.
    void answers() { server.client().drain(); }

    TempFolder folder;
    backend::ManualClock server_clock{engine::DateTime{2026, 3, 1, 1, 0, 0}.to_epoch_seconds()};
    backend::Backend server{folder.path(), server_clock};
    platform::FakeServices fakes;
    platform::UseServices use{fakes.services};
};

}  // namespace

// A read never waits: until the server's time is answered (in the client's next poll) the clock reads the
// device's time; the login awaits the fetch instead.
TEST_F(GameClockTest, TheServerTimeIsFetchedOnceAndRunsOnWithTheEnginesRealTime) {
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-12-00-00");
    answers();
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-10-00-00");
    EXPECT_EQ(GameClock::today_inDate, "2026-03-01T01:00:00.000Z");
    server_clock.advance(86400);  // the server's clock jumps; the cached moment does not follow it
    engine.clock().set_time_scale(0);
    engine.run_seconds(61);
    answers();
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-10-01-01");
    EXPECT_EQ(GameClock::today_inDate, "2026-03-01T01:00:00.000Z");
}

TEST_F(GameClockTest, TheLoginAwaitsTheFetchAndTheWalkFetchesAgain) {
    const engine::Later<bool> fetched = GameClock::fetch_server_time();
    EXPECT_FALSE(fetched.ready());
    answers();
    ASSERT_TRUE(fetched.ready());
    EXPECT_TRUE(fetched.value());
    server_clock.advance(3600);
    EXPECT_EQ(GameClock::sever_time_walk(), "2026-03-01-10-00-00");
    answers();
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-11-00-00");
    engine.run_seconds(2);
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-11-00-02");
}

TEST_F(GameClockTest, OfflineTheDeviceTimeAndTheFirstCallOnlineFetches) {
    fakes.network->set_online(false);
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-12-00-00");
    answers();
    EXPECT_EQ(GameClock::today_inDate, "");
    fakes.network->set_online(true);
    GameClock::sever_time();
    answers();
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-10-00-00");
}

TEST_F(GameClockTest, AFailedFetchGivesTheDeviceTimeAndTheNextCallAsksAgain) {
    server.service().faults().set("get_server_time",
                                  {.mode = backend::Fault::Mode::error, .code = "500", .times = 1});
    const engine::Later<bool> failed = GameClock::fetch_server_time();
    answers();
    EXPECT_FALSE(failed.value());
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-12-00-00");
    EXPECT_EQ(GameClock::today_inDate, "");
    answers();
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-10-00-00");
}

TEST_F(GameClockTest, WithoutABackendOrWithAnUnreadableAnswerTheDeviceTime) {
    backend::set_current(nullptr);
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-12-00-00");
    GameClock::today_inDate = "yesterday";
    EXPECT_EQ(GameClock::sever_time(), "2026-03-01-12-00-00");
}
