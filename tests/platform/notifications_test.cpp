/*
 * Checks the notification record kept in the data folder. Channels are registered and reminders
 * scheduled through one object, and another object opened on the same folder shows what was really
 * stored. Scheduling depends on a registered channel, and a damaged record must not stop either
 * step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/notify/LocalNotifications.h"
#include "tests/support/TempFolder.h"

using namespace platform;

namespace {

const NotificationChannel channel{"Paw_vio", "Default Channel", 3, "Generic notifications", 0};

// The channel name has to match the one registered above, since scheduling on an unknown channel
// throws.
ScheduledNotification reminder(std::string title, engine::DateTime at) {
    return {"Paw_vio", std::move(title), "come back soon", "icon_0", "icon_1", at};
}

}  // namespace

TEST(LocalNotifications, RecordSurvivesReopeningAndCancelAllClearsIt) {
    TempFolder folder;
    const auto first = reminder("Bori misses you", {2026, 3, 2, 9, 30, 0});
    const auto second = reminder("Nabi misses you", {2026, 3, 3, 9, 30, 0});
    {
        LocalNotifications notifications(folder.path());
        notifications.register_channel(channel);
        notifications.schedule(first);
        notifications.schedule(second);
    }
    {
        LocalNotifications reopened(folder.path());
        // Compares every reminder as a whole and in the order of scheduling.
        EXPECT_EQ(reopened.list(), (std::vector{first, second}));
        reopened.cancel_all();
        EXPECT_TRUE(reopened.list().empty());
    }
    LocalNotifications after_cancel(folder.path());
    EXPECT_TRUE(after_cancel.list().empty());
    // The channel outlives the cancel, as it does on a phone.
    after_cancel.schedule(first);
    // The channel was registered two objects earlier, so this schedule works only because the
    // registration was stored too.
    EXPECT_EQ(after_cancel.list(), std::vector{first});
}

TEST(LocalNotifications, RefusesAnUnregisteredChannelAndRecordsNothing) {
    TempFolder folder;
    LocalNotifications notifications(folder.path());
    EXPECT_THROW(notifications.schedule(reminder("lost", {2026, 1, 1, 0, 0, 0})), NotificationError);
    // A fresh reader on the folder shows that the refused reminder did not reach the file.
    EXPECT_TRUE(LocalNotifications(folder.path()).list().empty());
}

TEST(LocalNotifications, DamagedRecordStartsEmptyAndIsReplaced) {
    TempFolder folder;
    // Broken in two ways: the text is cut short and the title is a number.
    std::ofstream(folder / LocalNotifications::file_name) << "{\"scheduled\": [{\"title\": 7}";
    LocalNotifications notifications(folder.path());
    EXPECT_TRUE(notifications.list().empty());
    notifications.register_channel(channel);
    notifications.schedule(reminder("fresh", {2026, 5, 1, 8, 0, 0}));
    // One entry, read back by a new object, means the damaged text was replaced by a readable
    // record.
    EXPECT_EQ(LocalNotifications(folder.path()).list().size(), 1u);
}
