#pragma once
// LocalPushManager: the game's local notifications, through the platform's
// notifications seam. The reminder goes out on the game's own channel
// "Paw_vio"; a failure never reaches the player: it writes the log line "알림
// 에러" and nothing is scheduled.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/object/Component.h"

class LocalPushManager : public engine::Component {
  public:
    // Registers the channel and schedules one notification at `time` (device
    // local time).
    static void SendNotification(const std::string& title, const std::string& explain,
                                 const engine::DateTime& time);
    // Cancels every scheduled and shown notification of the game.
    static void CancelAllNotifications();
};
