#pragma once
// The backend served over WebSocket, plain or over TLS: a listener on one address and port and a
// connection per game, each speaking the protocol of Protocol.h through one ServerGate. Loopback only
// unless the operator opens a public interface, and a public one only over TLS unless the operator
// says it may go in the clear.
//
// No peer holds more than its share: each address keeps at most max_per_address lines, a line must
// finish its handshake (TLS and WebSocket) within handshake_timeout, a line that sends nothing for
// idle_timeout is pinged and then closed, a frame over the protocol's bound closes its line (1009), a
// game that does not read what it is sent is closed once a write waits write_timeout or its unsent
// frames pass max_unwritten_bytes, and all lines together hold at most max_unwritten_total unsent bytes.
// A line past a bound is closed, nothing else.
//
// Threads: the network threads only move bytes; each frame's call runs on one of `threads` call
// threads, so a slow call (a password hash, the database) never holds a line's reads or writes, nor
// any other line's. An exception that escapes a handler is logged and the server goes on.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/net/ServerGate.h"

namespace backend {

struct ServerSettings {
    static constexpr uint16_t default_port = 37000;
    std::string address = "127.0.0.1";
    uint16_t port = default_port;  // 0 takes a free port
    // An address that is not loopback is refused without it.
    bool public_interface = false;
    // A public address in the clear is refused without it.
    bool insecure = false;
    // TLS: the PEM certificate chain and its private key; both empty serves in the clear.
    std::string tls_certificate_file;
    std::string tls_key_file;
    // Threads that run the calls, and threads that move the bytes.
    int threads = 2;
    int network_threads = 2;
    // Games connected at once, and from one address; a line past either is closed unanswered.
    int max_connections = 1000;
    int max_per_address = 32;
    std::chrono::milliseconds handshake_timeout{5000};
    std::chrono::milliseconds idle_timeout{60000};
    std::chrono::milliseconds write_timeout{15000};
    // Above the largest answer the service gives (a page of 100 rows of 256 KiB).
    size_t max_unwritten_bytes = 40 * 1024 * 1024;
    size_t max_unwritten_total = 512 * 1024 * 1024;
};

class Server {
  public:
    // Listens at once; throws std::runtime_error saying why it can't (the address, a port in use, a
    // public address without TLS, a certificate or key that does not load).
    Server(ServerGate& gate, const ServerSettings& settings);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    uint16_t port() const;
    const std::string& address() const;
    bool tls() const;
    // Serves on the settings' threads until stop() or destruction.
    void start();
    void stop();

  private:
    struct Network;
    std::unique_ptr<Network> network_;
};

}  // namespace backend
