/*
 * Checks mail from both ends: operator commands put posts, coupons and notices into the service,
 * and a Client lists and claims them. A claim needs the inDate from the list, so each test reads
 * the list before it receives a post. Claiming removes the post and hands out its item, or, for an
 * account post, opens an old account to the new install.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BackendFixture.h"
#include "platform/backend/OperatorCommands.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using MailTest = BackendFixture;

// Returns the command's exit code, 0 for success and 1 for the refusals tested below. Printed text
// is handed back only when out is given, and error text is dropped.
int run(Service& service, std::vector<std::string> args, std::string* out = nullptr) {
    std::ostringstream printed, errors;
    int code = run_operator_command(service, args, printed, errors);
    if (out) *out = printed.str();
    return code;
}

TEST_F(MailTest, OperatorPostIsListedAndClaimedOnce) {
    Client& client = player("Mina");
    EXPECT_EQ(settled(client, client.get_post_list(PostKind::admin, 5)).status_code, "204");
    // The receiver can be named by uid or by nickname, as the next command does. The optional last
    // argument becomes the post's content.
    ASSERT_EQ(run(*service_, {"post", "admin", client.uid(), "Sorry for the wait", "ruby", "30"}), 0);
    ASSERT_EQ(run(*service_, {"post", "admin", "Mina", "Account", "uuid", "0", "device-7"}), 0);

    Result list = settled(client, client.get_post_list(PostKind::admin, 5));
    ASSERT_EQ(list.json["postList"].size(), 2u);
    // This is a reference into list, so list has to stay alive and unchanged while it is used.
    const auto& first = list.json["postList"][0];
    EXPECT_EQ(first["title"], "Sorry for the wait");
    EXPECT_EQ(list.json["postList"][1]["content"], "device-7");
    EXPECT_EQ(settled(client, client.get_post_list(PostKind::rank, 5)).status_code, "204");

    std::string id = first["inDate"];
    Result claimed = settled(client, client.receive_post_item(PostKind::admin, id));
    ASSERT_TRUE(claimed.is_success());
    EXPECT_EQ(claimed.json["postItems"][0]["item"]["item"], "ruby");
    EXPECT_EQ(claimed.json["postItems"][0]["item"]["itemCount"], "30");
    EXPECT_EQ(settled(client, client.receive_post_item(PostKind::admin, id)).status_code, "404");
    // Another player's post answers 404, the same as one already claimed. The attempt must not use
    // it up, so Mina's list still holds it below.
    EXPECT_EQ(settled_on(player("Thief"),
                         [&](Client& c) {
                             return c.receive_post_item(PostKind::admin, list.json["postList"][1]["inDate"]);
                         })
                  .status_code,
              "404");
    EXPECT_EQ(settled(client, client.get_post_list(PostKind::admin, 5)).json["postList"].size(), 1u);
}

TEST_F(MailTest, AccountSwitchMailLetsTheNewInstallIntoTheOldGuestAccount) {
    Client& old_device = player("Old");
    std::string old_account = old_device.account_in_date();
    Client& new_device = player("New");
    // The content of a uuid post is the login id of the account to hand over, here guest-Old.
    ASSERT_EQ(run(*service_, {"post", "admin", "New", "Your account", "uuid", "0", "guest-Old"}), 0);
    // Having the post in the mailbox is not enough: until it is claimed, the new install's secret
    // is refused for that id.
    EXPECT_EQ(
        settled(new_device, new_device.custom_login("guest-Old", new_device.install_secret())).status_code,
        "401");

    Result list = settled(new_device, new_device.get_post_list(PostKind::admin, 5));
    ASSERT_TRUE(
        settled(new_device, new_device.receive_post_item(PostKind::admin, list.json["postList"][0]["inDate"]))
            .is_success());
    // Claiming moved the id to this install's secret. The login now lands in the old account, and
    // the old install's own secret stops working.
    ASSERT_TRUE(
        settled(new_device, new_device.custom_login("guest-Old", new_device.install_secret())).is_success());
    EXPECT_EQ(new_device.account_in_date(), old_account);
    EXPECT_EQ(
        settled(old_device, old_device.custom_login("guest-Old", old_device.install_secret())).status_code,
        "401");
}

TEST_F(MailTest, CouponCodeRedeemedForAUidBecomesACouponPostOncePerPlayer) {
    Client& client = player("Rin");
    std::string codes;
    // The last argument allows two redemptions in total. Rin takes one, Rin's second try is
    // refused without using one up, Second takes the other, and Third finds none left.
    ASSERT_EQ(run(*service_, {"coupon", "create", "Spring gift", "coin", "500", "1", "2"}, &codes), 0);
    // Codes are printed one to a line, so the first line without its newline is the code.
    std::string code = codes.substr(0, codes.find('\n'));
    ASSERT_EQ(run(*service_, {"coupon", "redeem", code, client.uid()}), 0);
    EXPECT_EQ(run(*service_, {"coupon", "redeem", code, client.uid()}), 1);  // "409"
    EXPECT_EQ(run(*service_, {"coupon", "redeem", "NOSUCHCODE", client.uid()}), 1);
    Client& second = player("Second");
    ASSERT_EQ(run(*service_, {"coupon", "redeem", code, second.uid()}), 0);
    EXPECT_EQ(run(*service_, {"coupon", "redeem", code, player("Third").uid()}), 1);  // uses spent

    Result list = settled(client, client.get_post_list(PostKind::coupon, 10));
    // The refused second redemption must not have left another post behind.
    ASSERT_EQ(list.json["postList"].size(), 1u);
    Result claimed =
        settled(client, client.receive_post_item(PostKind::coupon, list.json["postList"][0]["inDate"]));
    EXPECT_EQ(claimed.json["postItems"][0]["item"]["item"], "coin");
    EXPECT_EQ(claimed.json["postItems"][0]["item"]["itemCount"], "500");
}

TEST_F(MailTest, NoticesComeNewestFirst) {
    Client& client = player("Noa");
    EXPECT_EQ(settled(client, client.get_notice_list(2)).status_code, "204");
    ASSERT_EQ(run(*service_, {"notice", "Old", "first"}), 0);
    ASSERT_EQ(run(*service_, {"notice", "New", "second"}), 0);
    Result notices = settled(client, client.get_notice_list(2));
    ASSERT_EQ(notices.rows().size(), 2u);
    EXPECT_EQ(notices.rows()[0]["title"]["S"], "New");
    EXPECT_EQ(notices.rows()[0]["content"]["S"], "second");
    EXPECT_FALSE(notices.row_in_date().empty());
}

}  // namespace
}  // namespace backend::testing
