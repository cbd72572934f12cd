#pragma once
// Notifications for tests: recorded in memory; a test can make the next
// channel registration or schedule fail as the platform may.
#include "platform/notify/NotificationRecord.h"
#include "platform/notify/Notifications.h"

namespace platform {

class FakeNotifications : public Notifications {
  public:
    bool fail_registration = false;
    bool fail_schedule = false;

    void register_channel(const NotificationChannel& channel) override;
    void schedule(const ScheduledNotification& notification) override;
    void cancel_all() override {
        record_.cancel_all();
        ++cancels_;
    }
    std::vector<ScheduledNotification> list() const override { return record_.scheduled(); }

    const std::vector<NotificationChannel>& channels() const { return record_.channels(); }
    int cancel_count() const { return cancels_; }

  private:
    NotificationRecord record_;
    int cancels_ = 0;
};

}  // namespace platform
