#pragma once
// A line to a backend server spoken byte by byte, as a hostile peer would: from a loopback address of
// its own (so what it holds of the per-address bound is not the player's), with its own receive
// buffer, sending what it likes and reading only when it likes.
#include <poll.h>
#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <cerrno>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/net/Protocol.h"

namespace backend::testing {

inline constexpr const char* attacker_address = "127.0.0.2";

class RawLine {
  public:
    RawLine(boost::asio::io_context& io, uint16_t port, int receive_buffer = 0) : socket_(io) {
        namespace asio = boost::asio;
        socket_.open(asio::ip::tcp::v4());
        if (receive_buffer > 0) socket_.set_option(asio::socket_base::receive_buffer_size(receive_buffer));
        socket_.bind({asio::ip::make_address(attacker_address), 0});
        boost::system::error_code refused;
        socket_.connect({asio::ip::make_address("127.0.0.1"), port}, refused);
    }
    void send(std::string_view bytes) {
        boost::system::error_code ignored;
        boost::asio::write(socket_, boost::asio::buffer(bytes.data(), bytes.size()), ignored);
    }
    // A binary WebSocket frame's head, masked with a zero key as a client's must be masked; the
    // payload, if any, follows as it is.
    void send_frame(const wire::Bytes& payload, uint64_t claimed_size = 0) {
        const uint64_t size = claimed_size ? claimed_size : payload.size();
        std::string frame{'\x82'};
        if (size < 126) {
            frame += static_cast<char>(0x80 | size);
        } else if (size < 65536) {
            frame += static_cast<char>(0x80 | 126);
            for (int shift = 8; shift >= 0; shift -= 8) frame += static_cast<char>(size >> shift);
        } else {
            frame += static_cast<char>(0x80 | 127);
            for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(size >> shift);
        }
        frame.append(4, '\0');
        frame.append(payload.begin(), payload.end());
        send(frame);
    }
    // Sends a WebSocket upgrade and reads the answer's head; whether the server took the line.
    bool upgrade() {
        send(
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        listen(std::chrono::milliseconds(3000),
               [this] { return heard_.find("\r\n\r\n") != std::string::npos; });
        const auto head = heard_.find("\r\n\r\n");
        if (head == std::string::npos || heard_.rfind("HTTP/1.1 101", 0) != 0) return false;
        read_from_ = head + 4;
        return true;
    }
    // The next frame the server sends, decoded; nothing when none came whole within the time.
    std::optional<nlohmann::json> next_frame(std::chrono::milliseconds within) {
        std::optional<nlohmann::json> frame;
        listen(within, [&] {
            const std::string_view rest = std::string_view(heard_).substr(read_from_);
            if (rest.size() < 2) return false;
            uint64_t size = static_cast<uint8_t>(rest[1]) & 0x7f;
            size_t head = 2;
            if (size >= 126) {
                const size_t count = size == 126 ? 2 : 8;
                if (rest.size() < 2 + count) return false;
                size = 0;
                for (size_t i = 0; i < count; ++i) size = size << 8 | static_cast<uint8_t>(rest[2 + i]);
                head += count;
            }
            if (rest.size() < head + size) return false;
            frame = wire::decode(rest.substr(head, size), wire::max_answer_bytes).frame;
            read_from_ += head + size;
            return true;
        });
        return frame;
    }
    // Reads (keeping the start) until the server closes the line or `within` passes; whether it closed.
    bool closed_within(std::chrono::milliseconds within) {
        return listen(within, [] { return false; });
    }
    const std::string& heard() const { return heard_; }
    size_t bytes_heard() const { return bytes_heard_; }

  private:
    static constexpr size_t kept_bytes = 1 << 20;

    // True once the line is closed; returns early, with false, when `enough` holds.
    bool listen(std::chrono::milliseconds within, const std::function<bool()>& enough) {
        const auto end = std::chrono::steady_clock::now() + within;
        char chunk[16384];
        while (!enough()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd ready{socket_.native_handle(), POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            const ssize_t got = ::recv(socket_.native_handle(), chunk, sizeof chunk, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return true;
            if (got < 0) continue;
            bytes_heard_ += static_cast<size_t>(got);
            if (heard_.size() < kept_bytes) heard_.append(chunk, static_cast<size_t>(got));
        }
        return false;
    }

    boost::asio::ip::tcp::socket socket_;
    std::string heard_;
    size_t read_from_ = 0;
    size_t bytes_heard_ = 0;
};

}  // namespace backend::testing
