#pragma once
// The registered channels and the scheduled notifications, in memory, with
// their JSON form. Both the local notifications and the fake keep one.
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/notify/Notifications.h"

namespace platform {

class NotificationRecord {
  public:
    void register_channel(const NotificationChannel& channel);
    // Throws NotificationError when the channel is not registered.
    void schedule(const ScheduledNotification& notification);
    void cancel_all() { scheduled_.clear(); }
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    nlohmann::json to_json() const;
    // Entries that are not well formed are left out.
    static NotificationRecord from_json(const nlohmann::json& document);

  private:
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace platform
