// The catch-up of the time away killed right after any of its durable writes: after a restart the needs,
// the bowl, the poos and the last time hold all of it or none of it. The last time is written only by
// the catch-up; the pets go on changing their needs once it is done.
#include "core/logo.h"
#include "engine/Engine.h"
#include "tests/home/room_fixture.h"
#include "tests/support/CrashPoints.h"
#include "tests/support/TempFolder.h"

TEST_F(RoomTest, TheCatchUpIsWholeOrNotThere) {
    TempFolder folder;
    logo::food_amount = 100;
    logo::poo_ = {};
    logo::poo_set();
    logo::last_time = engine.device_clock().now_local().plus_seconds(-4 * 3600).to_text();
    const int commits = crash_points::kill_at_each_commit(
        folder.path(), {"Last_time", "Hungry", "Feel", "Dirty", "Energy", "Food_amount", "poo_"},
        [&] { open_room(); }, {.most_commits = 100, .first_key_marks_the_commit = true});
    EXPECT_GE(commits, 1);
}
