/*
 * Hands each showing to a routine, which waits without blocking and then deactivates the object.
 */
#include "minigames/match3/OffTimer.h"

#include "engine/object/GameObject.h"

namespace match3 {

void OffTimer::on_enable() { start_routine(switch_off()); }

engine::Routine OffTimer::switch_off() {
    co_await engine::seconds(activeFalseTime);
    game_object().set_active(false);
}

}  // namespace match3
