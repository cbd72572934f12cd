// What one peer can do to a server's lines: lines that never finish their handshake, lines that say
// nothing, more lines than an address may hold, frames past the bound, a game that never reads its big
// answers. Each is closed while a player beside it plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BackendFixture.h"
#include "Bystander.h"
#include "RawLine.h"
#include "platform/backend/net/Server.h"
#include "platform/backend/net/ServerGate.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "tests/support/TempFolder.h"

namespace backend::testing {
namespace {

using std::chrono::milliseconds;

// A public room of 240 KiB, near a row's bound, in four columns of 60 KiB.
nlohmann::json big_room(int number) {
    const std::string art(60 * 1024, 'x');
    return {{"deco", number}, {"a", art}, {"b", art}, {"c", art}, {"d", art}};
}

class ServerLimitsTest : public ::testing::Test {
  protected:
    static ServerSettings limits() {
        ServerSettings settings;
        settings.port = 0;
        settings.max_per_address = 8;
        settings.handshake_timeout = milliseconds(300);
        settings.idle_timeout = milliseconds(600);
        settings.write_timeout = milliseconds(500);
        return settings;
    }
    static ServiceSettings no_quotas() {
        ServiceSettings settings;
        settings.quotas = {0, 0, 0};
        return settings;
    }

    Client& in_process_player(const std::string& nickname) {
        stores_.push_back(std::make_unique<MemoryCredentialStore>());
        clients_.push_back(
            std::make_unique<Client>(std::make_unique<InProcessTransport>(service_), *stores_.back()));
        return signed_up(*clients_.back(), nickname);
    }
    Client& served_player(const std::string& nickname) {
        stores_.push_back(std::make_unique<MemoryCredentialStore>());
        clients_.push_back(std::make_unique<Client>(
            std::make_unique<WebSocketTransport>(Endpoint{"127.0.0.1", server_.port()}), *stores_.back()));
        return signed_up(*clients_.back(), nickname);
    }
    RawLine& raw_line(int receive_buffer = 0) {
        raw_.push_back(std::make_unique<RawLine>(io_, server_.port(), receive_buffer));
        return *raw_.back();
    }

    TempFolder folder_;
    ManualClock clock_{start_time};
    Service service_{folder_.path(), clock_, StoreChoice{}, no_quotas()};
    ServerGate gate_{service_, "key"};
    Server server_{gate_, limits()};
    boost::asio::io_context io_;
    std::vector<std::unique_ptr<RawLine>> raw_;
    std::vector<std::unique_ptr<MemoryCredentialStore>> stores_;
    std::vector<std::unique_ptr<Client>> clients_;
};

TEST_F(ServerLimitsTest, EachLineAttackIsClosedWhileAPlayerBesideItPlaysOn) {
    server_.start();
    // The big pages: a hundred public rooms of 240 KiB, read by a game that never reads its answers.
    Client& owner = in_process_player("Owner");
    for (int room = 0; room < 100; ++room) {
        const Result stored = settled(owner, owner.insert_row("rank_Info", big_room(room)));
        ASSERT_TRUE(stored.is_success()) << stored.status_code << " " << stored.message;
    }
    // A token the network has not seen yet is the first line's that presents it.
    const std::string hoarder_token = in_process_player("Hoarder").session_token();
    Client& bystander = served_player("Bystander");

    const struct {
        const char* what;
        std::function<void()> attack;
    } attacks[] = {
        {"lines that never begin their handshake",
         [&] {
             std::vector<RawLine*> lines;
             for (int line = 0; line < 8; ++line) lines.push_back(&raw_line());
             for (RawLine* line : lines) EXPECT_TRUE(line->closed_within(milliseconds(2000)));
         }},
        {"a handshake sent a byte at a time",
         [&] {
             RawLine& line = raw_line();
             const std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n";
             bool closed = false;
             for (size_t at = 0; at < request.size() && !closed; ++at) {
                 line.send(request.substr(at, 1));
                 closed = line.closed_within(milliseconds(30));
             }
             EXPECT_TRUE(closed || line.closed_within(milliseconds(2000)));
             EXPECT_EQ(line.bytes_heard(), 0u);
         }},
        {"upgraded lines that never send a frame",
         [&] {
             std::vector<RawLine*> lines;
             for (int line = 0; line < 8; ++line) {
                 lines.push_back(&raw_line());
                 EXPECT_TRUE(lines.back()->upgrade()) << lines.back()->heard();
             }
             // Pinged, they never answer.
             for (RawLine* line : lines) EXPECT_TRUE(line->closed_within(milliseconds(3000)));
         }},
        {"more lines from one address than it may hold",
         [&] {
             int taken = 0;
             for (int line = 0; line < 40; ++line) taken += raw_line().upgrade();
             EXPECT_EQ(taken, limits().max_per_address);
         }},
        {"a frame past the bound",
         [&] {
             RawLine& line = raw_line();
             ASSERT_TRUE(line.upgrade());
             line.send_frame({}, wire::max_frame_bytes + 1);
             EXPECT_TRUE(line.closed_within(milliseconds(2000)));
             // The close frame, code 1009 (too big).
             EXPECT_NE(line.heard().find("\x88\x02\x03\xf1"), std::string::npos);
         }},
        {"a game that asks for big pages and never reads them",
         [&] {
             RawLine& line = raw_line(4096);
             ASSERT_TRUE(line.upgrade());
             // A small call first, read: the token is the line's before any page is asked for.
             line.send_frame(wire::encode(
                 wire::call_frame(1, Request{"get_user_info", nlohmann::json::object(), hoarder_token})));
             ASSERT_TRUE(line.next_frame(milliseconds(5000)));
             const Request page{"get_rows",
                                {{"table", "rank_Info"}, {"limit", 100}, {"where", nlohmann::json::array()}},
                                hoarder_token};
             for (int64_t id = 2; id <= 4; ++id) line.send_frame(wire::encode(wire::call_frame(id, page)));
             // Until the server has made a page and given up on the unread line, which lets go of the
             // token for any other line; reading before that would take the pages, however long a busy
             // machine takes to make them.
             const ConnectionId another = service_.connect();
             auto held = service_.lease_store();
             const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             while (!service_.sessions().claim(another, hoarder_token) &&
                    std::chrono::steady_clock::now() < give_up)
                 std::this_thread::sleep_for(milliseconds(5));
             EXPECT_LT(std::chrono::steady_clock::now(), give_up) << "the server never gave up on the line";
             // What the line still holds is what the kernel's buffers took before the server gave up.
             EXPECT_TRUE(line.closed_within(milliseconds(5000)));
             EXPECT_LT(line.bytes_heard(), 100u * 240 * 1024);
         }},
    };
    for (const auto& attack : attacks) {
        const double p99 = reads_p99_beside(bystander, attack.attack);
        EXPECT_LT(p99, 100.0) << attack.what;
        raw_.clear();
    }
    EXPECT_TRUE(settled(bystander, bystander.get_user_info()).is_success());
}

std::string_view as_text(const wire::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(ServerGateLines, OperatorCommandsComeOnlyOverLinesNoOneElseReads) {
    TempFolder folder;
    ManualClock clock(start_time);
    Service service(folder.path(), clock);
    ServerGate gate(service, "key");
    const auto command = wire::encode(wire::operator_frame(1, "key", {"players"}));
    const ConnectionId trusted = gate.open({}, "127.0.0.1", true);
    const ConnectionId public_line = gate.open({}, "203.0.113.5", false);
    const auto answer = [&](ConnectionId line) {
        const wire::Bytes frame = gate.take(line, as_text(command));
        return wire::decode(as_text(frame), wire::max_answer_bytes).frame;
    };
    EXPECT_EQ(answer(trusted).value("kind", ""), "operator_answer");
    EXPECT_EQ(answer(public_line).value("status", ""), "403");
}

}  // namespace
}  // namespace backend::testing
