/*
 * Checks the network test and the local push notifications against fake platform services. The
 * fixture puts the fakes in place for one test; the test then flips a switch on a fake, calls the
 * game code and reads the outcome from the fake's lists or the log lines.
 */
#include "core/LocalPushManager.h"
#include "core/SharedServices.h"
#include "core/alram.h"
#include "core/network.h"
#include "platform/FakeServices.h"
#include "service_fixture.h"

namespace {

class DeviceServicesTest : public ServiceTest {
  protected:
    // Declared before `use`: members are built in order and destroyed in reverse, so the fakes
    // exist before they are handed over and outlive `use`.
    platform::FakeServices fakes;
    platform::UseServices use{fakes.services};
};

}  // namespace

TEST_F(DeviceServicesTest, TheNetworkCheckSaysNoWithMessageTenOnlyOffline) {
    engine.construct([&] { build_message_popup(engine.active_scene(), canvas); });
    EXPECT_TRUE(network::check());
    EXPECT_TRUE(log_lines("message").empty());
    fakes.network->set_online(false);
    EXPECT_FALSE(network::check());
    EXPECT_EQ(log_lines("message"), std::vector<std::string>{"message 10"});
}

TEST_F(DeviceServicesTest, WithoutAPopupTheOfflineCheckStillSaysNo) {
    fakes.network->set_online(false);
    EXPECT_FALSE(network::check());
}

TEST_F(DeviceServicesTest, ANotificationGoesOutOnTheGamesChannelAndCancelAllClearsIt) {
    const engine::DateTime tomorrow{2026, 1, 2, 12, 0, 0};
    LocalPushManager::SendNotification("Bo misses you", "Come back and play", tomorrow);
    ASSERT_EQ(fakes.notifications->channels().size(), 1u);
    EXPECT_EQ(fakes.notifications->channels()[0].id, "Paw_vio");
    EXPECT_EQ(fakes.notifications->channels()[0].name, "Default Channel");
    EXPECT_EQ(fakes.notifications->list(),
              (std::vector<platform::ScheduledNotification>{
                  {"Paw_vio", "Bo misses you", "Come back and play", "icon_0", "icon_1", tomorrow}}));
    LocalPushManager::CancelAllNotifications();
    EXPECT_TRUE(fakes.notifications->list().empty());
}

TEST_F(DeviceServicesTest, ARefusedNotificationWritesOneLogLineAndSchedulesNothing) {
    // The first pass refuses registration and lets scheduling work, the second does the reverse,
    // so the two log lines below come from different refusals.
    for (bool registration : {true, false}) {
        fakes.notifications->fail_registration = registration;
        fakes.notifications->fail_schedule = !registration;
        LocalPushManager::SendNotification("t", "x", {2026, 1, 2, 12, 0, 0});
    }
    EXPECT_TRUE(fakes.notifications->list().empty());
    EXPECT_EQ(log_lines("알림 에러").size(), 2u);
}
