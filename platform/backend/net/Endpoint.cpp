#include "platform/backend/net/Endpoint.h"

#include "engine/core/WholeNumber.h"

namespace backend {

std::optional<Endpoint> parse_endpoint(const std::string& text) {
    std::string_view rest = text;
    bool tls = false;
    if (rest.rfind("wss://", 0) == 0) {
        tls = true;
        rest.remove_prefix(6);
    } else if (rest.rfind("ws://", 0) == 0) {
        rest.remove_prefix(5);
    }
    const auto colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const auto port = engine::parse_whole_number(std::string(rest.substr(colon + 1)), 1, 65535);
    if (!port) return std::nullopt;
    return Endpoint{std::string(rest.substr(0, colon)), static_cast<uint16_t>(*port), tls, ""};
}

}  // namespace backend
