// Two services on one PostgreSQL store, as two servers of a group, with in-process players on each:
// what one server kept in memory reaches the other through the store and its bus.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "BackendFixture.h"
#include "platform/backend/PostgresBus.h"
#include "platform/backend/ScriptedOpponent.h"
#include "tests/support/TempFolder.h"

namespace backend::testing {
namespace {

class GroupTest : public ::testing::Test {
  protected:
    GroupTest() {
        if (store_.skipped()) return;
        // As servers run: their failure rules are kept in memory.
        ServiceSettings settings;
        settings.faults_changed_elsewhere = false;
        for (auto& service : services_)
            service = std::make_unique<Service>(folder_.path(), clock_, store_.choice(), settings);
    }
    void SetUp() override {
        if (store_.skipped()) GTEST_SKIP() << *store_.skipped();
    }
    ~GroupTest() override { clients_.clear(); }

    Client& player(int server, const std::string& nickname) {
        stores_.push_back(std::make_unique<MemoryCredentialStore>());
        clients_.push_back(std::make_unique<Client>(std::make_unique<InProcessTransport>(*services_[server]),
                                                    *stores_.back()));
        return signed_up(*clients_.back(), nickname);
    }
    void drain_all() {
        for (auto& client : clients_) client->drain();
    }
    // What the store holds of the server's lines' sessions, looked at from outside the group.
    int64_t claims_of(int64_t server) {
        pqxx::connection store(store_.choice().postgres);
        pqxx::nontransaction look(store);
        return look
            .exec_params("SELECT count(*) FROM " + store.quote_name(store_.choice().schema) +
                             ".line_sessions WHERE connection >= $1 AND connection < $2",
                         server_base(server), server_base(server + 1))[0][0]
            .as<int64_t>();
    }
    // Ends the server's listening connection from the store's side, as a restart of the store would.
    void cut_listening(const PostgresBus& bus) {
        pqxx::connection store(store_.choice().postgres);
        pqxx::nontransaction cut(store);
        cut.exec_params("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = $1",
                        bus.name());
    }

    TestStore store_{TestStore::Engine::postgres};
    TempFolder folder_;
    ManualClock clock_{start_time};
    std::unique_ptr<Service> services_[2];
    std::vector<std::unique_ptr<MemoryCredentialStore>> stores_;
    std::vector<std::unique_ptr<Client>> clients_;
};

TEST_F(GroupTest, PlayersOnTwoServersArePairedRelayInOrderAndShareOneResult) {
    ScriptedOpponent dog(player(0, "Dog owner"), "dog_card");
    ScriptedOpponent cat(player(1, "Cat owner"), "dog_card");
    dog.start();
    cat.start();
    ASSERT_TRUE(eventually([&] { drain_all(); }, [&] { return dog.started() && cat.started(); }));
    EXPECT_NE(dog.opponent_session(), 0);
    for (int step = 1; step <= 30; ++step) dog.say("step&" + std::to_string(step));
    ASSERT_TRUE(eventually([&] { drain_all(); }, [&] { return cat.heard().size() == 30; }));
    for (int step = 1; step <= 30; ++step) EXPECT_EQ(cat.heard()[step - 1], "step&" + std::to_string(step));

    dog.report(true);
    cat.report(false);
    ASSERT_TRUE(eventually([&] { drain_all(); }, [&] { return dog.result() && cat.result(); }));
    EXPECT_EQ(dog.result()->winners, cat.result()->winners);
    EXPECT_EQ(cat.result()->losers, std::vector<int64_t>{dog.opponent_session()});
}

TEST_F(GroupTest, NoticesTheClockAndTheFailureRulesReachTheOtherServer) {
    Client& ann = player(0, "Ann");
    Client& ben = player(1, "Ben");
    std::vector<std::string> heard;
    ben.notifications().friend_request_received += [&](const Notice& n) { heard.push_back(n.nickname); };
    ASSERT_TRUE(settled(ben, ben.notifications().connect()).is_success());
    ASSERT_TRUE(settled(ann, ann.send_friend_request(ben.account_in_date())).is_success());
    EXPECT_TRUE(eventually([&] { ben.drain(); }, [&] { return heard == std::vector<std::string>{"Ann"}; }));

    ASSERT_TRUE(services_[0]->server_clock().set(start_time + 86400));
    EXPECT_TRUE(eventually([] {}, [&] { return services_[1]->server_clock().now() == start_time + 86400; }));

    services_[0]->faults().set("get_server_status", Fault{Fault::Mode::error, "503", 0, 0});
    EXPECT_TRUE(
        eventually([] {}, [&] { return settled(ben, ben.get_server_status()).status_code == "503"; }));
    services_[0]->faults().clear_all();
    EXPECT_TRUE(eventually([] {}, [&] { return settled(ben, ben.get_server_status()).is_success(); }));
}

// A session is one connection's across the group, until that connection closes or its server is gone.
TEST_F(GroupTest, ASessionIsUsedOnOneConnectionOfTheGroupUntilItsServerLetsGoOrIsGone) {
    SessionClaims& first = services_[0]->sessions();
    SessionClaims& second = services_[1]->sessions();
    const ConnectionId on_first = services_[0]->connect(), on_second = services_[1]->connect();
    EXPECT_TRUE(first.claim(on_first, "token-a"));
    EXPECT_TRUE(first.claim(on_first, "token-a"));
    EXPECT_FALSE(second.claim(on_second, "token-a"));
    first.release_all(on_first);
    EXPECT_TRUE(second.claim(on_second, "token-a"));
    EXPECT_FALSE(first.claim(on_first, "token-a"));

    // A connection of a server that is not running (no server has that number yet).
    const ConnectionId of_the_gone = server_base(services_[1]->bus().server() + 1000) + 1;
    EXPECT_TRUE(first.claim(of_the_gone, "token-b"));
    EXPECT_TRUE(second.claim(on_second, "token-b"));
}

// What a killed server held of its lines' sessions goes soon after it, by the hand of a server still
// running: nothing waits for its tokens to be presented again, and they work on the others.
TEST_F(GroupTest, AServerThatDiesLeavesNoSessionsBehindAndItsTokensWorkOnTheOthers) {
    const int64_t dying = services_[1]->bus().server(), staying = services_[0]->bus().server();
    const ConnectionId on_dying = services_[1]->connect();
    ASSERT_TRUE(services_[1]->sessions().claim(on_dying, "token-a"));
    ASSERT_TRUE(services_[1]->sessions().claim(on_dying, "token-b"));
    ASSERT_TRUE(services_[0]->sessions().claim(services_[0]->connect(), "token-c"));
    ASSERT_EQ(claims_of(dying), 2);

    services_[1].reset();
    EXPECT_TRUE(eventually([] {}, [&] { return claims_of(dying) == 0; }));
    EXPECT_EQ(claims_of(staying), 1);
    const ConnectionId later = services_[0]->connect();
    EXPECT_TRUE(services_[0]->sessions().claim(later, "token-a"));
    EXPECT_FALSE(services_[0]->sessions().claim(services_[0]->connect(), "token-a"));
}

// A server whose listening connection drops hears, once it listens again, what was sent to it meanwhile,
// and the rest of the group does not take it for gone.
TEST_F(GroupTest, ANoticeSentWhileAServerListensAgainStillReachesItsPlayer) {
    Client& ben = player(1, "Ben");
    std::vector<std::string> heard;
    ben.notifications().friend_request_received += [&](const Notice& n) { heard.push_back(n.nickname); };
    ASSERT_TRUE(settled(ben, ben.notifications().connect()).is_success());
    auto& listening = dynamic_cast<PostgresBus&>(services_[1]->bus());
    const int64_t bens_server = listening.server();
    ASSERT_TRUE(services_[1]->sessions().claim(services_[1]->connect(), "token-of-ben"));

    // The notice must go while Ben's server is not listening: if it listened again before the send was
    // through, another player tries again.
    std::vector<std::string> sent;
    bool sent_unheard = false;
    for (int tries = 0; tries < 5 && !sent_unheard; ++tries) {
        Client& sender = player(0, "Ann" + std::to_string(tries));
        cut_listening(listening);
        ASSERT_TRUE(eventually([] {}, [&] { return !services_[0]->bus().alive(bens_server); }));
        ASSERT_TRUE(settled(sender, sender.send_friend_request(ben.account_in_date())).is_success());
        sent.push_back("Ann" + std::to_string(tries));
        sent_unheard = !services_[0]->bus().alive(bens_server);
    }
    ASSERT_TRUE(sent_unheard) << "Ben's server listened again before each send was through";
    EXPECT_TRUE(eventually([&] { ben.drain(); }, [&] { return heard == sent; }));

    // Back well within the time the group allows a server away.
    const auto back = std::chrono::steady_clock::now();
    ASSERT_TRUE(eventually([] {}, [&] { return services_[0]->bus().alive(bens_server); }));
    std::this_thread::sleep_until(back + PostgresBus::absence_allowed + std::chrono::milliseconds(500));
    EXPECT_EQ(claims_of(bens_server), 1);
}

}  // namespace
}  // namespace backend::testing
