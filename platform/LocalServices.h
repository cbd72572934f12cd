#pragma once
// The seams as a desktop player expects them, for one running engine: files in
// the engine's data folder (memory only when it has none), house ads and the
// consent form on the engine's canvas, links through the desktop's opener,
// quitting through the engine. The set may outlive the engine (the game's
// objects may still call it while they are torn down), but nothing may call it
// once the engine is gone.
#include "engine/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/Services.h"

namespace platform {

Services make_local_services(engine::Engine& engine, const PlatformSettings& settings);

}  // namespace platform
