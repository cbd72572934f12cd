/*
 * Runs operator commands against the fixture's service and checks both sides of each: the exit
 * code and text the operator gets, and what a connected client then sees. Refused commands are run
 * between two snapshot texts that must be equal, with client reads for state the snapshot leaves
 * out. The last two tests replace the service, by a restart and after a killed child process, to
 * show what was stored.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "platform/backend/OperatorCommands.h"
#include "tests/support/Answered.h"
#include "tests/support/ForkedWriter.h"

namespace backend::testing {
namespace {

using OperatorTest = BackendFixture;

// Returns the command's exit code. A given out or err is overwritten, not appended to, so one
// string can serve several calls; a null one drops that text.
int run(Service& service, const std::vector<std::string>& args, std::string* out = nullptr,
        std::string* err = nullptr) {
    std::ostringstream printed, errors;
    int code = run_operator_command(service, args, printed, errors);
    if (out) *out = printed.str();
    if (err) *err = errors.str();
    return code;
}

// Joins what four read commands print, in a fixed order, so equal texts mean that players, set
// failures, server clock and the rows of Ranking read the same. Posts, notices and messages are
// not among them, so tests read those through a client.
std::string snapshot(Service& service) {
    std::string text, part;
    for (std::vector<std::string> look :
         {std::vector<std::string>{"players"}, {"fail", "list"}, {"server-clock"}, {"rows", "Ranking"}}) {
        run(service, look, &part);
        text += part;
    }
    return text;
}

TEST_F(OperatorTest, BadArgumentsSayWhyAndChangeNothing) {
    Client& client = player("Yui");
    ASSERT_EQ(run(*service_, {"board", "deco_board", "Ranking", "deco"}), 0);
    std::string before = snapshot(*service_);
    // Yui and deco_board already exist, so a row naming them is refused for its other arguments:
    // seeding deco_board with "lots" fails on the score, not on the board. "4O4" is spelt with the
    // letter O, so it is no number.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"launch"},
        {"post", "admin", "Yui", "Title", "coin"},
        {"post", "admin", "Yui", "Title", "coin", "ten"},
        {"post", "gift", "Yui", "Title", "coin", "10"},
        {"post", "admin", "Nobody", "Title", "coin", "10"},
        {"post", "rank", "Yui", "Title", "", "10"},
        {"notice", "only a title"},
        {"coupon", "create", "Gift", "coin", "10", "0"},
        {"coupon", "redeem", "CODE"},
        {"suspend", "Nobody"},
        {"seed", "no_board", "Seeded", "10"},
        {"seed", "deco_board", "Seeded", "lots"},
        {"fail", "get_my_rows", "4O4"},
        {"delay", "get_my_rows", "-1"},
        {"server-clock", "set", "yesterday"},
        {"server-clock", "add", "1e3"},
        {"status", "5"},
        {"version", "1.0", "3"},
    };
    for (const auto& args : bad) {
        std::string err;
        EXPECT_EQ(run(*service_, args, nullptr, &err), 2) << (args.empty() ? "(none)" : args[0]);
        EXPECT_FALSE(err.empty());
    }
    EXPECT_EQ(snapshot(*service_), before);
    EXPECT_EQ(settled(client, client.get_post_list(PostKind::admin, 5)).status_code, "204");
    EXPECT_EQ(settled(client, client.get_notice_list(5)).status_code, "204");
}

TEST_F(OperatorTest, SeedSuspendFailAndDelayReachTheClients) {
    Client& client = player("Kai");
    ASSERT_EQ(run(*service_, {"board", "deco_board", "Ranking", "deco"}), 0);
    ASSERT_EQ(run(*service_, {"seed", "deco_board", "Top dog", "900"}), 0);
    Result page = settled(client, client.get_leaderboard("deco_board", 6, 0));
    ASSERT_EQ(page.rows().size(), 1u);
    EXPECT_EQ(page.rows()[0]["nickname"]["S"], "Top dog");
    EXPECT_EQ(page.rows()[0]["score"]["N"], "900");
    std::string players;
    run(*service_, {"players"}, &players);
    EXPECT_NE(players.find("\"Top dog\""), std::string::npos);

    // The trailing 1 is how many calls fail: the first gets 503 and the second the usual 204 of an
    // empty list.
    ASSERT_EQ(run(*service_, {"fail", "get_notice_list", "503", "1"}), 0);
    EXPECT_EQ(settled(client, client.get_notice_list(2)).status_code, "503");
    EXPECT_EQ(settled(client, client.get_notice_list(2)).status_code, "204");
    // With "none" the call gets no reply, which the client reports as 408; "ok" takes the failure
    // away again.
    ASSERT_EQ(run(*service_, {"fail", "get_server_time", "none"}), 0);
    EXPECT_EQ(settled(client, client.get_server_time()).status_code, "408");
    ASSERT_EQ(run(*service_, {"fail", "get_server_time", "ok"}), 0);
    EXPECT_TRUE(settled(client, client.get_server_time()).is_success());

    // Holds one insert_game_log back for three polls. Its answer comes on the fourth poll, and the
    // call made inside its handler is past the count of one, so that is answered on the fifth.
    ASSERT_EQ(run(*service_, {"delay", "insert_game_log", "3", "1"}), 0);
    int answered = 0;
    client.insert_game_log("skin", {{"dog_ruby", 31}}).then([&](const Result&) {
        ++answered;
        client.insert_game_log("grade", {{"dog_grade", 300}}).then([&](const Result&) { ++answered; });
    });
    for (int poll = 0; poll < 3; ++poll) client.poll();
    EXPECT_EQ(answered, 0);
    client.poll();
    EXPECT_EQ(answered, 1);
    client.poll();
    EXPECT_EQ(answered, 2);

    ASSERT_EQ(run(*service_, {"suspend", client.uid()}), 0);
    EXPECT_EQ(settled(client, client.get_my_rows("save_data", 1)).status_code, "403");
    ASSERT_EQ(run(*service_, {"unsuspend", "Kai"}), 0);
    EXPECT_TRUE(settled(client, client.get_my_rows("save_data", 1)).is_success());
}

TEST_F(OperatorTest, ASeededPlayerActsOnAnotherPlayersDeviceAndHasARoomToChange) {
    Client& bori = player("Bori");
    ASSERT_EQ(run(*service_, {"board", "deco_board", "Ranking", "deco"}), 0);
    ASSERT_EQ(run(*service_, {"seed", "deco_board", "Mimi", "800"}), 0);
    ASSERT_EQ(run(*service_, {"seed", "deco_board", "Toto", "700"}), 0);

    // As Mimi's device: a request Bori receives, then a message once they are friends.
    std::string out;
    ASSERT_EQ(run(*service_, {"request", "Mimi", "Bori"}, &out), 0);
    EXPECT_EQ(out, "204\n");
    const Result received = settled(bori, bori.get_received_request_list());
    ASSERT_EQ(received.rows().size(), 1u);
    EXPECT_EQ(received.rows()[0]["nickname"]["S"], "Mimi");
    // Exit code 0 means the command ran, even when the service refused: the 409 shows only in the
    // printed text. Code 2 is for arguments the command itself rejects, as in the loop below.
    ASSERT_EQ(run(*service_, {"request", "Mimi", "Bori"}, &out), 0);
    EXPECT_EQ(out.substr(0, 3), "409") << "a second request is the service's to refuse";
    ASSERT_EQ(run(*service_, {"request", "Toto", "Mimi"}), 0);
    ASSERT_EQ(run(*service_, {"accept", "Mimi", "Toto"}, &out), 0);
    EXPECT_EQ(out, "204\n");
    // The inDate of a received request names the player who sent it, so it serves here to accept
    // and below as the owner of Mimi's room.
    EXPECT_TRUE(settled(bori, bori.accept_friend_request(received.rows()[0]["inDate"]["S"])).is_success());
    ASSERT_EQ(run(*service_, {"message", "Mimi", "Bori", "Hello Bori"}), 0);
    const Result box = settled(bori, bori.get_received_message_list());
    ASSERT_EQ(box.rows().size(), 1u);
    EXPECT_EQ(box.rows()[0]["content"]["S"], "Hello Bori");
    EXPECT_EQ(settled(bori, bori.get_friend_list()).rows().size(), 1u);

    // One column of the seeded room: a number stays a number, anything else is a text.
    ASSERT_EQ(run(*service_, {"room", "Mimi", "level", "7"}), 0);
    ASSERT_EQ(run(*service_, {"room", "Mimi", "dog", "Choco"}), 0);
    const Result room =
        settled(bori, bori.get_rows("rank_Info", {{"owner_inDate", received.rows()[0]["inDate"]["S"]}}, 1));
    ASSERT_EQ(room.rows().size(), 1u);
    EXPECT_EQ(room.rows()[0]["level"]["N"], "7");
    EXPECT_EQ(room.rows()[0]["dog"]["S"], "Choco");
    EXPECT_EQ(room.rows()[0]["deco"]["N"], "800");

    const std::string before = snapshot(*service_);
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"room", "Bori", "level", "7"},  // Bori has no seeded room
                                               {"room", "Nobody", "level", "7"},
                                               {"room", "Mimi", "level"},
                                               {"request", "Mimi"},
                                               {"accept", "Mimi", "Nobody"},
                                               {"message", "Nobody", "Bori", "Hi"},
                                               {"message", "Mimi", "Bori"}}) {
        std::string err;
        EXPECT_EQ(run(*service_, bad, nullptr, &err), 2) << bad[0] << " " << bad[1];
        EXPECT_FALSE(err.empty());
    }
    EXPECT_EQ(snapshot(*service_), before);
    EXPECT_EQ(settled(bori, bori.get_received_message_list()).rows().size(), 1u);
}

// Adding 120 seconds to 23:59:00 crosses into the new year at 00:01:00. After the restart 5 more
// seconds give 00:01:05, so what survives is a shift of the running clock, not a frozen time.
TEST_F(OperatorTest, ServerClockSetAndMovedStaysAcrossRestarts) {
    std::string now;
    ASSERT_EQ(run(*service_, {"server-clock", "set", "2025-12-31-23-59-00"}, &now), 0);
    EXPECT_EQ(now, "2025-12-31T23:59:00.000Z\n");
    ASSERT_EQ(run(*service_, {"server-clock", "add", "120"}, &now), 0);
    EXPECT_EQ(now, "2026-01-01T00:01:00.000Z\n");
    restart_service();
    clock_.advance(5);
    EXPECT_EQ(settled_on(new_client(), [&](Client& c) { return c.get_server_time(); }).json["utcTime"],
              "2026-01-01T00:01:05.000Z");
}

TEST_F(OperatorTest, AKilledProcessKeepsEveryWriteItAcknowledged) {
    // The child opens its own service on the same folder and store, so the parent lets go of its
    // service before the fork.
    service_.reset();
    ForkedWriter writer([&](int ack_end) {
        Service service(folder_, clock_, store_.choice());
        // The credentials go to a file in the shared folder, so the parent can later log in with
        // the same install secret.
        FileCredentialStore device(folder_);
        Client client(std::make_unique<InProcessTransport>(service), device);
        settled(client, client.custom_sign_up("killed", client.install_secret()));
        std::string row =
            settled(client, client.insert_row("save_data", {{"save_data_1", "kept"}})).row_in_date();
        std::string post = service.mail().post(client.account_in_date(), Mail{"admin", "t", "", "coin", 5});
        std::string ack = row + "\n" + post;
        // The ids are sent only after both writes have returned, so the parent judges acknowledged
        // writes alone. A failed send ends in _exit, which WIFSIGNALED tells apart from the kill.
        if (write(ack_end, ack.data(), ack.size()) < 0) _exit(3);
        // SIGKILL cannot be caught, so no destructor gets to flush or close anything.
        raise(SIGKILL);
    });
    ASSERT_TRUE(writer.started());
    char buffer[256] = {};
    ssize_t got = read(writer.from_child(), buffer, sizeof buffer - 1);
    // With no status the fallback 0 reads as a normal exit, so the WIFSIGNALED check fails instead
    // of passing by accident.
    const int status = writer.wait().value_or(0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GT(got, 0);
    std::string ack(buffer, static_cast<size_t>(got));
    // The text before the newline is the row's inDate; what follows it is the post's, compared at
    // the end.
    std::string row = ack.substr(0, ack.find('\n'));

    service_ = make_service();
    auto rows = service_->tables().all_rows("save_data");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["inDate"]["S"], row);
    EXPECT_EQ(rows[0]["save_data_1"]["S"], "kept");
    FileCredentialStore device(folder_);
    Client again(std::make_unique<InProcessTransport>(*service_), device);
    ASSERT_TRUE(settled(again, again.custom_login("killed", again.install_secret())).is_success());
    Result posts = settled(again, again.get_post_list(PostKind::admin, 5));
    ASSERT_EQ(posts.json["postList"].size(), 1u);
    EXPECT_EQ(posts.json["postList"][0]["inDate"], ack.substr(ack.find('\n') + 1));
}

}  // namespace
}  // namespace backend::testing
