/*
 * Runs the operator tool as a separate process on the fixture's data folder and checks that a mail
 * it posts reaches the player. The service is restarted before the tool runs, then a new client
 * signs in with the stored token, lists the mail and claims it once. The test is skipped when the
 * build has no tool.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BackendFixture.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using ToolTest = BackendFixture;

#ifdef FENLOWE_BACKEND_TOOL
// Runs the tool on the fixture's data folder; returns its exit code.
int tool(const std::string& folder, const std::string& arguments, std::string* out = nullptr) {
    // The arguments go to the shell as they are, so a caller must quote a text with spaces itself,
    // as in 'Welcome back'.
    std::string command =
        std::string(FENLOWE_BACKEND_TOOL) + " --data '" + folder + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string printed;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) printed += buffer;
    if (out) *out = printed;
    // pclose waits for the tool and returns a wait status, from which the exit code has to be
    // extracted. A tool ended by a signal has none and gives -1.
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

TEST_F(ToolTest, PostsAMailThatTheGameThenListsAndClaims) {
#ifndef FENLOWE_BACKEND_TOOL
    GTEST_SKIP() << "the operator tool is not part of this build";
#else
    std::string uid = player("Sol").uid();
    restart_service();  // the tool opens the same file from its own process
    // An unknown player and a missing count both exit with 2. Neither may post anything, or the
    // list below would hold more than one mail.
    EXPECT_EQ(tool(folder_.string(), "post admin NoSuchPlayer Gift coin 10"), 2);
    EXPECT_EQ(tool(folder_.string(), "post admin " + uid + " Gift skin"), 2);
    ASSERT_EQ(tool(folder_.string(), "post admin " + uid + " 'Welcome back' skin 2"), 0);

    // The store kept the token from the first sign-in, so the new client needs no password.
    MemoryCredentialStore& device = *stores_.front();
    Client client(std::make_unique<InProcessTransport>(*service_), device);
    ASSERT_TRUE(settled(client, client.login_with_token()).is_success());
    Result list = settled(client, client.get_post_list(PostKind::admin, 5));
    ASSERT_EQ(list.json["postList"].size(), 1u);
    EXPECT_EQ(list.json["postList"][0]["title"], "Welcome back");
    Result claimed =
        settled(client, client.receive_post_item(PostKind::admin, list.json["postList"][0]["inDate"]));
    EXPECT_EQ(claimed.json["postItems"][0]["item"]["item"], "skin");
    EXPECT_EQ(claimed.json["postItems"][0]["item"]["itemCount"], "2");
    // A mail can be claimed once; the second attempt no longer finds it.
    EXPECT_EQ(settled(client, client.receive_post_item(PostKind::admin, list.json["postList"][0]["inDate"]))
                  .status_code,
              "404");
#endif
}

}  // namespace
}  // namespace backend::testing
