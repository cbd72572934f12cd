#include "core/network.h"

#include "core/alram.h"
#include "platform/Services.h"

bool network::reachable() {
    return platform::has_services() && platform::services().network && platform::services().network->online();
}

bool network::check() {
    if (reachable()) return true;
    if (alram::current) alram::current->alram_start(10);
    return false;
}
