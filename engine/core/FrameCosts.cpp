/*
 * Gives each thread its own costs, zeroed on first use.
 */
#include "engine/core/FrameCosts.h"

namespace engine {

FrameCosts& frame_costs() {
    thread_local FrameCosts costs;
    return costs;
}

}  // namespace engine
