#pragma once
// Notifications on a desktop: nothing pops up; every registered channel and
// scheduled notification is recorded in "notifications.json" of the data
// folder, so that they survive a restart and can be listed.
#include <filesystem>

#include "platform/notify/NotificationRecord.h"
#include "platform/notify/Notifications.h"

namespace platform {

class LocalNotifications : public Notifications {
  public:
    static constexpr const char* file_name = "notifications.json";

    // An empty folder keeps the record in memory only. An unreadable record starts empty.
    explicit LocalNotifications(std::filesystem::path data_folder);

    void register_channel(const NotificationChannel& channel) override;
    void schedule(const ScheduledNotification& notification) override;
    void cancel_all() override;
    std::vector<ScheduledNotification> list() const override { return record_.scheduled(); }

  private:
    void save();

    std::filesystem::path file_;
    NotificationRecord record_;
};

}  // namespace platform
