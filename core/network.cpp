/*
 * Asks the platform for the connection state and raises one fixed notice when it is down.
 */
#include "core/network.h"

#include "core/alram.h"
#include "platform/Services.h"

bool network::reachable() {
    return platform::has_services() && platform::services().network && platform::services().network->online();
}

namespace {
constexpr int no_network_message = 10;
}

bool network::check() {
    if (reachable()) return true;
    show_offline_message();
    return false;
}

void network::show_offline_message() {
    // With no current alram the notice is dropped, but check() still returns false.
    if (alram::current) alram::current->alram_start(no_network_message);
}
