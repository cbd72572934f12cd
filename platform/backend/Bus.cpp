/*
 * Runs a topic's handler on the calling thread; a topic without one is ignored.
 */
#include "platform/backend/Bus.h"

namespace backend {

void Bus::deliver(const std::string& topic, const nlohmann::json& message) const {
    if (auto handler = handlers_.find(topic); handler != handlers_.end()) handler->second(message);
}

}  // namespace backend
