// Offline, the client's calls get no answer at all, as over a lost network; back online they are
// answered again.
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "platform/network/ReachabilitySwitch.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

class ReachabilityTest : public BackendFixture {};

TEST_F(ReachabilityTest, OfflineCallsGoUnansweredAndNothingReachesTheService) {
    platform::ReachabilitySwitch network(true);
    MemoryCredentialStore device;
    Client client(std::make_unique<InProcessTransport>(*service_, [&network] { return network.online(); }),
                  device);
    ASSERT_TRUE(settled(client, client.custom_sign_up("guest-Bo", client.install_secret())).is_success());
    int backs = 0;
    client.line_back() += [&] { ++backs; };

    network.set_online(false);
    EXPECT_EQ(settled(client, client.get_server_time()).status_code, "408");
    EXPECT_EQ(settled(client, client.insert_game_log("skin", {{"dog_coin", 1}})).status_code, "408");
    EXPECT_TRUE(service_->tables().game_logs().empty());
    EXPECT_FALSE(client.line_up());

    network.set_online(true);
    EXPECT_TRUE(settled(client, client.insert_game_log("skin", {{"dog_coin", 1}})).is_success());
    EXPECT_EQ(service_->tables().game_logs(), std::vector<std::string>{R"(skin {"dog_coin":1})"});
    EXPECT_TRUE(client.line_up());
    EXPECT_EQ(backs, 1);
}

// A call of the send queue that finds no answer is not lost: it stays first in the queue, backs off,
// and goes once (with the one behind it, in order) when the line is back.
TEST_F(ReachabilityTest, TheSendQueueKeepsAnUnansweredCallAndSendsItOnceTheLineIsBack) {
    platform::ReachabilitySwitch network(true);
    MemoryCredentialStore device;
    Client client(std::make_unique<InProcessTransport>(*service_, [&network] { return network.online(); }),
                  device);
    ASSERT_TRUE(settled(client, client.custom_sign_up("guest-Bo", client.install_secret())).is_success());
    SendQueue& queue = client.send_queue();
    queue.start(true);
    std::vector<std::string> done;
    for (const char* kind : {"skin", "grade"})
        queue.enqueue(
            [kind](Client& c) {
                return c.insert_game_log(kind, {{"n", 1}});
            },
            [&done](const Result& r) { done.push_back(r.status_code); });

    network.set_online(false);
    for (int frame = 0; frame < 500; ++frame) {
        queue.poll();
        client.poll();
    }
    EXPECT_EQ(queue.waiting(), 2u);
    EXPECT_TRUE(done.empty());

    network.set_online(true);
    for (int frame = 0; frame < 4; ++frame) {
        client.poll();
        queue.poll();
    }
    EXPECT_EQ(done, (std::vector<std::string>{"204", "204"}));
    EXPECT_EQ(service_->tables().game_logs(),
              (std::vector<std::string>{R"(skin {"n":1})", R"(grade {"n":1})"}));
}

}  // namespace
}  // namespace backend::testing
