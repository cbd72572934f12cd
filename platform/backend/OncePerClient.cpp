/*
 * Hands out one token per client and layer while that token lives, and none to a repeated request.
 */
#include "platform/backend/OncePerClient.h"

#include <vector>

namespace backend {

namespace {

struct Registration {
    Client* client;
    std::string layer;
    std::weak_ptr<const bool> alive;
};

}  // namespace

std::shared_ptr<const bool> first_registration(Client& client, const std::string& layer) {
    static std::vector<Registration> registrations;
    // Ended registrations go first, so a token its holders have dropped no longer blocks a new
    // one.
    std::erase_if(registrations, [](const Registration& r) { return r.alive.expired(); });
    for (const Registration& r : registrations)
        if (r.client == &client && r.layer == layer) return nullptr;
    auto token = std::make_shared<const bool>(true);
    registrations.push_back({&client, layer, token});
    return token;
}

}  // namespace backend
