#pragma once
// What the message popup tells the player after the game found one of its files damaged at start-up:
// that the last good copy was put back, or that there was none and the game starts afresh. Worded
// like the message table: Korean, Japanese, and English for every other language.
#include <string_view>

#include "engine/files/DatabaseRecovery.h"

namespace recovery_notice {

std::string_view text(engine::DatabaseRecovery::Outcome outcome, std::string_view language);

}  // namespace recovery_notice
