/*
 * Refuses a call while its flag is set, leaving the record untouched, and otherwise passes it on;
 * a flag stays set until the test clears it.
 */
#include "platform/notify/FakeNotifications.h"

namespace platform {

void FakeNotifications::register_channel(const NotificationChannel& channel) {
    if (fail_registration) throw NotificationError("channel registration refused");
    record_.register_channel(channel);
}

void FakeNotifications::schedule(const ScheduledNotification& notification) {
    if (fail_schedule) throw NotificationError("notification refused");
    record_.schedule(notification);
}

}  // namespace platform
