// One send-queue manager for the whole run: the first starts the queue (unless the login did) and polls
// it; a copy made later goes away; the queue waits while the app is in the background.
#include <gtest/gtest.h>

#include "account/SendQueueMgr.h"
#include "engine/Engine.h"
#include "platform/backend/Backend.h"
#include "tests/engine/temp_folder.h"
#include "tests/support/Answered.h"

namespace {

class SendQueueMgrTest : public testing::Test {
  protected:
    SendQueueMgrTest() { backend::set_current(&backend); }
    ~SendQueueMgrTest() override { backend::set_current(nullptr); }

    engine::GameObject& manager(const char* name) {
        engine::GameObject& holder = engine.create_object(name);
        holder.add_component<SendQueueMgr>();
        engine.run_frames(1);
        return holder;
    }
    backend::SendQueue& queue() { return backend.client().send_queue(); }
    // Queues a call that counts its answers.
    void queue_call() {
        queue().enqueue([](backend::Client& c) { return c.get_server_time(); },
                        [this](const backend::Result& r) { answered += r.is_success() ? 1 : 0; });
    }

    test::TempFolder folder;
    engine::Engine engine;
    backend::ManualClock clock{1772359200};
    backend::Backend backend{folder.path(), clock};
    int answered = 0;
};

}  // namespace

TEST_F(SendQueueMgrTest, TheFirstManagerStartsAndPollsTheQueueAndALaterCopyGoesAway) {
    manager("first");
    ASSERT_TRUE(queue().is_started());
    EXPECT_FALSE(queue().start(true)) << "started once";
    manager("second");
    EXPECT_EQ(engine.find("second"), nullptr);
    queue_call();
    // Sent in one frame, answered in the next.
    engine.run_frames(2);
    EXPECT_EQ(answered, 1) << "polled once a frame, by one manager";
}

TEST_F(SendQueueMgrTest, InTheBackgroundCallsWaitAndAreSentOnReturn) {
    manager("first");
    engine.set_application_paused(true);
    queue_call();
    engine.run_frames(2);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(queue().waiting(), 1u);
    engine.set_application_paused(false);
    engine.run_frames(2);
    EXPECT_EQ(answered, 1);
}

TEST_F(SendQueueMgrTest, AQueueTheLoginStartedIsLeftAsItIs) {
    queue().start(true);
    manager("first");
    EXPECT_TRUE(queue().is_started());
    queue_call();
    engine.run_frames(2);
    EXPECT_EQ(answered, 1);
}
