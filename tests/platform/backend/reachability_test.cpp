// Offline, the client's calls get no answer at all, as over a lost network; back online they are
// answered again.
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "platform/network/ReachabilitySwitch.h"

namespace backend::testing {
namespace {

class ReachabilityTest : public BackendFixture {};

TEST_F(ReachabilityTest, OfflineCallsGoUnansweredAndNothingReachesTheService) {
    platform::ReachabilitySwitch network(true);
    MemoryCredentialStore device;
    Client client(std::make_unique<InProcessTransport>(*service_, [&network] { return network.online(); }),
                  device);
    ASSERT_TRUE(client.custom_sign_up("guest-Bo", client.install_secret()).is_success());

    network.set_online(false);
    EXPECT_EQ(client.get_server_time().status_code, "408");
    EXPECT_EQ(client.insert_game_log("skin", {{"dog_coin", 1}}).status_code, "408");
    EXPECT_TRUE(service_->tables().game_logs().empty());

    network.set_online(true);
    EXPECT_TRUE(client.insert_game_log("skin", {{"dog_coin", 1}}).is_success());
    EXPECT_EQ(service_->tables().game_logs(), std::vector<std::string>{R"(skin {"dog_coin":1})"});
}

}  // namespace
}  // namespace backend::testing
