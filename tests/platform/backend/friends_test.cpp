/*
 * Drives friend requests, friendships, notices and messages through clients that share the
 * fixture's one service. Calls are answered through settled(), while a notice waits on the
 * service's side until the receiving client drains, so the tests check both that nothing was heard
 * before the drain and what was heard after it. Refusals are told apart by status code, and an
 * empty list answers 204 instead of success with no rows. Messages must follow an accepted
 * friendship, and those put in the send queue move only when the queue and then its client are
 * polled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackendFixture.h"
#include "platform/network/ReachabilitySwitch.h"
#include "tests/support/Answered.h"

namespace backend::testing {
namespace {

using FriendsTest = BackendFixture;

TEST_F(FriendsTest, RequestIsNotifiedAcceptedByTheOtherAccountAndNotifiedBack) {
    Client& ann = player("Ann");
    Client& ben = player("Ben");
    std::vector<std::string> ann_heard, ben_heard;
    ann.notifications().friend_request_accepted +=
        [&](const Notice& n) { ann_heard.push_back("accepted " + n.nickname); };
    ben.notifications().friend_request_received +=
        [&](const Notice& n) { ben_heard.push_back("request " + n.nickname); };
    ASSERT_TRUE(settled(ann, ann.notifications().connect()).is_success());
    ASSERT_TRUE(settled(ben, ben.notifications().connect()).is_success());

    // Friend calls name the other player by the account's inDate, not by nickname, so the nickname
    // is looked up first.
    std::string ben_key = settled(ann, ann.get_user_by_nickname("Ben")).json["row"]["inDate"];
    ASSERT_TRUE(settled(ann, ann.send_friend_request(ben_key)).is_success());
    EXPECT_TRUE(ben_heard.empty());  // handed over in Ben's next drain
    ben.drain();
    EXPECT_EQ(ben_heard, std::vector<std::string>{"request Ann"});
    // A pending request blocks a second one in either direction: Ann's repeat is a conflict, and
    // so is Ben's own request to her, which is not taken as an acceptance.
    EXPECT_EQ(settled(ann, ann.send_friend_request(ben_key)).status_code, "409");
    EXPECT_EQ(settled(ben, ben.send_friend_request(ann.account_in_date())).status_code, "409");

    Result sent = settled(ann, ann.get_sent_request_list());
    ASSERT_EQ(sent.rows().size(), 1u);
    EXPECT_EQ(sent.rows()[0]["inDate"]["S"], ben_key);
    EXPECT_EQ(sent.rows()[0]["createdAt"]["S"], "2025-03-10T12:00:00.000Z");
    Result received = settled(ben, ben.get_received_request_list());
    ASSERT_EQ(received.rows().size(), 1u);
    EXPECT_EQ(received.rows()[0]["nickname"]["S"], "Ann");

    // A request row's inDate is the other player's account key, the same value that accept, reject
    // and revoke take.
    ASSERT_TRUE(settled(ben, ben.accept_friend_request(received.rows()[0]["inDate"]["S"])).is_success());
    ann.drain();
    EXPECT_EQ(ann_heard, std::vector<std::string>{"accepted Ben"});
    EXPECT_EQ(settled(ann, ann.get_friend_list()).rows()[0]["nickname"]["S"], "Ben");
    EXPECT_EQ(settled(ben, ben.get_friend_list()).rows()[0]["inDate"]["S"], ann.account_in_date());
    EXPECT_EQ(settled(ben, ben.get_received_request_list()).status_code, "204");
    // The request is gone once accepted, but the friendship itself now makes a new request a
    // conflict.
    EXPECT_EQ(settled(ann, ann.send_friend_request(ben_key)).status_code, "409");

    // One side's break ends the friendship for both, so Ann's list is empty and her own break
    // finds nothing to end.
    ASSERT_TRUE(settled(ben, ben.break_friend(ann.account_in_date())).is_success());
    EXPECT_EQ(settled(ann, ann.get_friend_list()).status_code, "204");
    EXPECT_EQ(settled(ann, ann.break_friend(ben_key)).status_code, "404");
}

// The service pushes a notice to the connected line; a line lost drops its connection with the
// notices sent meanwhile, and the line that comes back connects the notices again by itself.
TEST_F(FriendsTest, NoticesArePushedAndConnectedAgainWhenTheLineIsBack) {
    // The switch and the credential store are declared before the client because it keeps
    // references to both; locals are destroyed in reverse order, so they outlive it.
    platform::ReachabilitySwitch network(true);
    MemoryCredentialStore device;
    Client ben(std::make_unique<InProcessTransport>(*service_, [&network] { return network.online(); }),
               device);
    signed_up(ben, "Ben");
    Client& ann = player("Ann");
    Client& cid = player("Cid");
    std::vector<std::string> ben_heard;
    ben.notifications().friend_request_received +=
        [&](const Notice& n) { ben_heard.push_back("request " + n.nickname); };
    ASSERT_TRUE(settled(ben, ben.notifications().connect()).is_success());

    ASSERT_TRUE(settled(ann, ann.send_friend_request(ben.account_in_date())).is_success());
    EXPECT_TRUE(ben_heard.empty());  // handed over in Ben's next drain
    ben.drain();
    EXPECT_EQ(ben_heard, std::vector<std::string>{"request Ann"});

    network.set_online(false);
    ben.drain();
    EXPECT_FALSE(ben.notifications().connected());
    // Cid sends this one because Ann's request is still pending and a second from her would answer
    // 409.
    ASSERT_TRUE(settled(cid, cid.send_friend_request(ben.account_in_date())).is_success());
    ben.drain();
    network.set_online(true);
    // No connect() is called here: draining alone brings the notices back, and it is given a few
    // frames to do so.
    for (int frame = 0; frame < 3; ++frame) ben.drain();
    EXPECT_TRUE(ben.notifications().connected());
    EXPECT_EQ(ben_heard, std::vector<std::string>{"request Ann"});  // Cid's went with the old line

    // Ann's first request must be revoked before she can send another. The second "request Ann"
    // shows that the handler added before the outage still hears notices.
    ASSERT_TRUE(settled(ann, ann.revoke_sent_request(ben.account_in_date())).is_success());
    ASSERT_TRUE(settled(ann, ann.send_friend_request(ben.account_in_date())).is_success());
    ben.drain();
    EXPECT_EQ(ben_heard, (std::vector<std::string>{"request Ann", "request Ann"}));
}

TEST_F(FriendsTest, MissingRequestsAndPlayersAnswerNotFound) {
    Client& ann = player("Ann");
    Client& ben = player("Ben");
    EXPECT_EQ(settled(ann, ann.send_friend_request("no-such-key")).status_code, "404");
    EXPECT_EQ(settled(ann, ann.send_friend_request(ann.account_in_date())).status_code, "400");
    // The three methods share one signature, so a single loop can call each through a member
    // pointer; with no request pending, each answers 404.
    for (auto call :
         {&Client::accept_friend_request, &Client::reject_friend_request, &Client::revoke_sent_request})
        EXPECT_EQ(settled(ann, (ann.*call)(ben.account_in_date())).status_code, "404");
    // A revoked request leaves no trace that blocks a new one, and a rejected one can no longer be
    // accepted.
    ASSERT_TRUE(settled(ann, ann.send_friend_request(ben.account_in_date())).is_success());
    ASSERT_TRUE(settled(ann, ann.revoke_sent_request(ben.account_in_date())).is_success());
    ASSERT_TRUE(settled(ann, ann.send_friend_request(ben.account_in_date())).is_success());
    ASSERT_TRUE(settled(ben, ben.reject_friend_request(ann.account_in_date())).is_success());
    EXPECT_EQ(settled(ben, ben.accept_friend_request(ann.account_in_date())).status_code, "404");
}

TEST_F(FriendsTest, FriendLimitAnswersPreconditionFailed) {
    Client& full = player("Full");
    // Each round makes one full friendship, so the loop ends with the account exactly at its
    // limit.
    for (int i = 0; i < FriendStore::max_friends; ++i) {
        Client& other = player("F" + std::to_string(i));
        ASSERT_TRUE(settled(other, other.send_friend_request(full.account_in_date())).is_success());
        ASSERT_TRUE(settled(full, full.accept_friend_request(other.account_in_date())).is_success());
    }
    Client& late = player("Late");
    // The limit is checked when a request is sent, whichever side is full: the sender in the first
    // call, the receiver in the second.
    EXPECT_EQ(settled(full, full.send_friend_request(late.account_in_date())).status_code, "412");
    EXPECT_EQ(settled(late, late.send_friend_request(full.account_in_date())).status_code, "412");
    EXPECT_EQ(settled(full, full.get_friend_list()).rows().size(),
              static_cast<size_t>(FriendStore::max_friends));
}

TEST_F(FriendsTest, MessagesGoThroughTheSendQueueAndAreNotifiedListedAndDeleted) {
    Client& ann = player("Ann");
    Client& ben = player("Ben");
    ASSERT_TRUE(settled(ann, ann.send_friend_request(ben.account_in_date())).is_success());
    // Messages go only between friends, so the friendship has to stand before anything is queued.
    ASSERT_TRUE(settled(ben, ben.accept_friend_request(ann.account_in_date())).is_success());
    int ben_notified = 0;
    ben.notifications().message_received += [&](const Notice& n) { ben_notified += n.nickname == "Ann"; };
    settled(ben, ben.notifications().connect());

    std::vector<std::string> done;
    SendQueue& queue = ann.send_queue();
    auto send = [&](std::string text) {
        // The text is captured by value because the call runs in a later poll, after send() has
        // returned.
        queue.enqueue([&ben, text](Client& c) { return c.send_message(ben.account_in_date(), text); },
                      [&](const Result& r) { done.push_back(r.status_code); });
    };
    // A frame of the game: the queue's poll, then the client's.
    auto frame = [&] {
        // The queue goes first so that the call it hands to the client can be answered by the
        // client's poll in the same frame.
        queue.poll();
        ann.poll();
    };
    // A message queued before start() is kept, not refused; it is the first to go once the queue
    // runs.
    send("before start");
    frame();
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(queue.start(true));
    // Starting a queue that is already started changes nothing and returns false.
    EXPECT_FALSE(queue.start(false));
    queue.pause();
    frame();
    EXPECT_TRUE(done.empty());
    queue.resume();
    send("<b>hi</b> '; --");
    EXPECT_EQ(settled(ben, ben.get_received_message_list()).status_code,
              "204");  // nothing sent outside a poll
    // One after another: each call goes once the one before it is answered.
    frame();
    // Two messages wait, yet one frame yields one answer: "before start" goes in this frame, the
    // one with markup in the next.
    EXPECT_EQ(done, (std::vector<std::string>{"204"}));
    frame();
    EXPECT_EQ(done, (std::vector<std::string>{"204", "204"}));

    ben.drain();
    EXPECT_EQ(ben_notified, 2);
    Result inbox = settled(ben, ben.get_received_message_list());
    ASSERT_EQ(inbox.rows().size(), 2u);
    // The list is newest first, so row 0 is the second message sent, with its markup, quote and
    // dashes unchanged.
    EXPECT_EQ(inbox.rows()[0]["content"]["S"], "<b>hi</b> '; --");
    EXPECT_EQ(inbox.rows()[0]["senderNickname"]["S"], "Ann");
    std::string id = inbox.rows()[0]["inDate"]["S"];
    // Only the receiver can delete from the inbox; for Ann, who sent the message, the same id is
    // not found.
    EXPECT_EQ(settled(ann, ann.delete_received_message(id)).status_code, "404");
    ASSERT_TRUE(settled(ben, ben.delete_received_message(id)).is_success());
    EXPECT_EQ(settled(ben, ben.get_received_message_list()).rows().size(), 1u);

    EXPECT_EQ(settled(ann, ann.send_message(player("Stranger").account_in_date(), "spam")).status_code,
              "403");
    // No frame runs between this and stop(), so the message is still waiting when the queue is
    // stopped.
    send("after stop");
    queue.stop();
    EXPECT_FALSE(queue.is_started());
    EXPECT_EQ(queue.waiting(), 0u);
    // The deletion left one message; the second is "after stop", so stop() sends what is waiting
    // instead of dropping it.
    EXPECT_EQ(settled(ben, ben.get_received_message_list()).rows().size(), 2u);
}

}  // namespace
}  // namespace backend::testing
