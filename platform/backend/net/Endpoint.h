#pragma once
// Where a backend server listens: "HOST:PORT" as the game's --backend and the tool's --server take it.
#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct Endpoint {
    std::string host;
    uint16_t port = 0;
    std::string text() const { return host + ":" + std::to_string(port); }
};

// Nothing when the text is not a host, a colon and a port from 1 to 65535.
std::optional<Endpoint> parse_endpoint(const std::string& text);

}  // namespace backend
