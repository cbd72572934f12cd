/*
 * Gives each accepted line an object that reads into one buffer again and again, overwriting what
 * came before, and writes nothing back.
 */
#include "SilentServer.h"

#include <array>
#include <memory>

namespace rig {

namespace {

struct Silence : std::enable_shared_from_this<Silence> {
    explicit Silence(tcp::socket taken) : line(std::move(taken)) {}
    void listen() {
        line.async_read_some(asio::buffer(dropped),
                             [self = shared_from_this()](boost::system::error_code failed, std::size_t) {
                                 // After a failed read no handler holds the object any more, so it
                                 // is destroyed and its socket closes.
                                 if (!failed) self->listen();
                             });
    }
    tcp::socket line;
    std::array<char, 4096> dropped{};
};

}  // namespace

SilentServer::SilentServer(const Bounds& bounds)
    : listener_(bounds, [](tcp::socket line) { std::make_shared<Silence>(std::move(line))->listen(); }) {}

}  // namespace rig
