#pragma once
// Handlers added to a client's events live as long as that client. A layer that adds its handlers once
// per client asks here first: the answer is a token for the handlers to keep, or none when this layer's
// handlers are already on this client. The token living in the handlers is what tells a later client at
// a freed one's address from the old one.
#include <memory>
#include <string>

namespace backend {

class Client;

std::shared_ptr<const bool> first_registration(Client& client, const std::string& layer);

}  // namespace backend
