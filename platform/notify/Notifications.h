#pragma once
// Local notifications: the app registers a channel, schedules notifications on
// it for a fire time, and cancels all of them.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;  // the platform's default level
    std::string description;
    int lock_screen_visibility = 0;
};

struct ScheduledNotification {
    std::string channel_id;
    std::string title;
    std::string text;
    std::string small_icon;
    std::string large_icon;
    engine::DateTime fire_time;  // device local time

    bool operator==(const ScheduledNotification&) const = default;
};

// A channel or a notification the platform refused.
class NotificationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Notifications {
  public:
    virtual ~Notifications() = default;

    // Registers the channel, or updates the one with the same id. Throws NotificationError.
    virtual void register_channel(const NotificationChannel& channel) = 0;
    // Throws NotificationError, for instance when the channel was never registered.
    virtual void schedule(const ScheduledNotification& notification) = 0;
    // Cancels every scheduled and shown notification of the app; never throws.
    virtual void cancel_all() = 0;
    // The notifications still scheduled, in the order they were scheduled.
    virtual std::vector<ScheduledNotification> list() const = 0;
};

}  // namespace platform
