/*
 * Passes notification requests to the platform's notifications object, which is looked up afresh
 * on each call. Sending registers the channel first and schedules only if that succeeded;
 * exceptions derived from std::exception end in a log line, so the caller gets no sign of failure.
 * Cancelling does nothing when the object is absent.
 */
#include "core/LocalPushManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "platform/Services.h"

namespace {

constexpr const char* failure_line = "알림 에러";

// Null when there are no services yet or they carry no notifications; both callers check for it.
platform::Notifications* notifications() {
    return platform::has_services() ? platform::services().notifications.get() : nullptr;
}

const platform::NotificationChannel channel{
    .id = "Paw_vio",
    .name = "Default Channel",
    .importance = 3,
    .description = "Generic notifications",
    .lock_screen_visibility = 0,
};

}  // namespace

void LocalPushManager::SendNotification(const std::string& title, const std::string& explain,
                                        const engine::DateTime& time) {
    platform::Notifications* seam = notifications();
    if (!seam) {
        engine::log(failure_line);
        return;
    }
    try {
        seam->register_channel(channel);
    } catch (const std::exception&) {
        engine::log(failure_line);
        return;
    }
    try {
        // Uses the id of the channel registered above; the two must stay the same.
        seam->schedule({.channel_id = channel.id,
                        .title = title,
                        .text = explain,
                        .small_icon = "icon_0",
                        .large_icon = "icon_1",
                        .fire_time = time});
    } catch (const std::exception&) {
        engine::log(failure_line);
    }
}

void LocalPushManager::CancelAllNotifications() {
    if (platform::Notifications* seam = notifications()) seam->cancel_all();
}
