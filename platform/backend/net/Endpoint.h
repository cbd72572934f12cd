#pragma once
// Where a backend server listens, and how to reach it: "HOST:PORT" (or "ws://HOST:PORT") in the clear,
// "wss://HOST:PORT" over TLS, as the game's --backend and the tool's --server take it.
#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct Endpoint {
    std::string host;
    uint16_t port = 0;
    // Over TLS the server's certificate must be one for `host`, chained to certificate_authority's (a
    // PEM file), or to the system's when that is empty.
    bool tls = false;
    std::string certificate_authority;
    std::string text() const { return (tls ? "wss://" : "") + host + ":" + std::to_string(port); }
};

// Nothing when the text is not [ws:// or wss://] a host, a colon and a port from 1 to 65535.
std::optional<Endpoint> parse_endpoint(const std::string& text);

}  // namespace backend
