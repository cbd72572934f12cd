/*
 * Turns a comma-separated server list into one Endpoint, the first server with the rest in its
 * others, and back into text; at() then picks one of them by a running number.
 */
#include "platform/backend/net/Endpoint.h"

#include "engine/core/WholeNumber.h"

namespace backend {

namespace {
std::optional<Endpoint> parse_one(std::string_view rest) {
    bool tls = false;
    if (rest.rfind("wss://", 0) == 0) {
        tls = true;
        rest.remove_prefix(6);
    } else if (rest.rfind("ws://", 0) == 0) {
        rest.remove_prefix(5);
    }
    // Splitting at the last colon lets the host hold colons itself: "::1:37000" gives host "::1"
    // and port 37000.
    const auto colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const auto port = engine::parse_whole_number(std::string(rest.substr(colon + 1)), 1, 65535);
    if (!port) return std::nullopt;
    return Endpoint{std::string(rest.substr(0, colon)), static_cast<uint16_t>(*port), tls, "", {}};
}
}  // namespace

std::string Endpoint::text() const {
    std::string listed = (tls ? "wss://" : "") + host + ":" + std::to_string(port);
    // The others go out without a scheme, and parse_endpoint reads them back under the first
    // one's.
    for (const auto& other : others) listed += "," + other.host + ":" + std::to_string(other.port);
    return listed;
}

Endpoint Endpoint::at(size_t n) const {
    Endpoint one = *this;
    one.others.clear();
    // count() is at least 1, so the remainder is always defined. With three servers, n = 4 gives
    // index 1, which is others[0].
    if (const size_t index = n % count(); index > 0) {
        one.host = others[index - 1].host;
        one.port = others[index - 1].port;
    }
    return one;
}

std::optional<Endpoint> parse_endpoint(const std::string& text) {
    std::optional<Endpoint> first;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        auto one =
            parse_one(std::string_view(text).substr(from, comma == std::string::npos ? comma : comma - from));
        // One bad entry refuses the whole list, and so does an empty one: "a:1," leaves "" after
        // the comma, which has no colon.
        if (!one) return std::nullopt;
        // A scheme given once holds for the rest; two different ones are a mistake.
        const bool schemed = text.compare(from, 5, "ws://") == 0 || text.compare(from, 6, "wss://") == 0;
        if (!first)
            first = std::move(one);
        else if (schemed && one->tls != first->tls)
            return std::nullopt;
        else
            first->others.push_back({one->host, one->port});
        if (comma == std::string::npos) return first;
        from = comma + 1;
    }
}

}  // namespace backend
