#pragma once
// The backend served over WebSocket: a listener on one address and port and a connection per game,
// each speaking the protocol of Protocol.h through one ServerGate. Loopback only unless the operator
// opens a public interface. The network runs on its own threads; everything they share is the gate's.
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
    int threads = 2;
};

class Server {
  public:
    // Listens at once; throws std::runtime_error saying why it can't (the address, a port in use).
    Server(ServerGate& gate, const ServerSettings& settings);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    uint16_t port() const;
    const std::string& address() const;
    // Serves on the settings' threads until stop() or destruction.
    void start();
    void stop();

  private:
    struct Network;
    std::unique_ptr<Network> network_;
};

}  // namespace backend
