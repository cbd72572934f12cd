/*
 * Chains two registrations, missions before attendance card, so one call hooks up both.
 */
#include "account/scene/DailyScene.h"

#include "account/scene/AttendanceCard.h"
#include "account/scene/MissionWindow.h"

namespace daily_scene {

void extend_home_scene() {
    mission_window::extend_home_scene();
    attendance_card::extend_home_scene();
}

}  // namespace daily_scene
