#include "platform/backend/net/Endpoint.h"

#include "engine/core/WholeNumber.h"

namespace backend {

std::optional<Endpoint> parse_endpoint(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const auto port = engine::parse_whole_number(text.substr(colon + 1), 1, 65535);
    if (!port) return std::nullopt;
    return Endpoint{text.substr(0, colon), static_cast<uint16_t>(*port)};
}

}  // namespace backend
