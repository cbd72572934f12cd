#pragma once
// Where a backend server listens, and how to reach it: "HOST:PORT" (or "ws://HOST:PORT") in the clear,
// "wss://HOST:PORT" over TLS, as the game's --backend and the tool's --server take it. A game may be given
// several servers of one group, comma-separated ("a:37000,b:37000", each in the same scheme): its line
// tries them in turn, and moves on to the next when the one it is on is lost.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct Endpoint {
    std::string host;
    uint16_t port = 0;
    // Over TLS the server's certificate must be one for `host`, chained to certificate_authority's (a
    // PEM file), or to the system's when that is empty.
    bool tls = false;
    std::string certificate_authority;
    // The other servers given, in the order they are tried after this one.
    struct Address {
        std::string host;
        uint16_t port = 0;
    };
    std::vector<Address> others;

    // Every server given, as parse_endpoint takes them.
    std::string text() const;
    size_t count() const { return 1 + others.size(); }
    // The n-th server given (0: this one; past the last, round again), with this one's TLS settings.
    Endpoint at(size_t n) const;
};

// Nothing when the text is not a comma-separated list of [ws:// or wss://] a host, a colon and a port
// from 1 to 65535, all in one scheme.
std::optional<Endpoint> parse_endpoint(const std::string& text);

}  // namespace backend
