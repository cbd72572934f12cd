// The game's line to a server over TLS: it reaches the server only through a certificate it trusts for
// the server's name, and a public server is never served in the clear unless the operator says so.
#include <gtest/gtest.h>

#include <stdexcept>

#include "BackendFixture.h"
#include "platform/backend/net/Server.h"
#include "platform/backend/net/ServerGate.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificate.h"

namespace backend::testing {
namespace {

TEST(TlsLine, AGameReachesAServerOnlyThroughACertificateItTrusts) {
    TempFolder folder;
    // Two separate certificates: the server shows the first, and the second stands for one that is
    // well formed but belongs to somebody else.
    const TestCertificate own(folder.path(), "server"), stranger(folder.path(), "stranger");
    ASSERT_TRUE(own.made && stranger.made) << "openssl could not make a test certificate";
    ManualClock clock(start_time);
    Service service(folder.path() / "data", clock);
    ServerGate gate(service, "key");
    ServerSettings tls_settings, plain_settings;
    // Port 0 lets the system pick a free port, so the real number has to be asked of the server.
    // The endpoints below are therefore built after start().
    tls_settings.port = plain_settings.port = 0;
    tls_settings.tls_certificate_file = own.certificate.string();
    tls_settings.tls_key_file = own.key.string();
    Server tls_server(gate, tls_settings), plain_server(gate, plain_settings);
    tls_server.start();
    plain_server.start();
    // Builds the client's end of a line. An empty trusted path means the system's own
    // certificates, as the fourth case uses it.
    const auto at = [&](const Server& server, bool tls, const std::filesystem::path& trusted,
                        const std::string& host = "127.0.0.1") {
        return Endpoint{host, server.port(), tls, trusted.string()};
    };
    const struct {
        const char* what;
        Endpoint line;
        bool answered;
    } cases[] = {
        {"its own certificate", at(tls_server, true, own.certificate), true},
        {"its own certificate, by name", at(tls_server, true, own.certificate, "localhost"), true},
        {"a stranger's certificate", at(tls_server, true, stranger.certificate), false},
        {"the system's certificates, which never signed it", at(tls_server, true, {}), false},
        {"in the clear to a TLS server", at(tls_server, false, {}), false},
        {"TLS to a server in the clear", at(plain_server, true, own.certificate), false},
    };
    // Each case gets a transport of its own, so no connection or failure carries over to the next.
    for (const auto& line : cases) {
        WebSocketTransport transport(line.line);
        const Reply reply = answered(transport, Request{"get_server_status"});
        // A line that fails yields a Reply marked as not answered, and the status is compared only
        // where an answer is due.
        EXPECT_EQ(reply.answered, line.answered) << line.what;
        if (line.answered) EXPECT_EQ(reply.status_code, "200") << line.what;
    }
}

// Adds to one settings object step by step, so each refusal has a new cause: first the public
// address without leave, then no TLS, then TLS files that do not exist. The constructor itself
// throws, so start() is never reached.
TEST(TlsLine, APublicAddressIsServedInTheClearOnlyWhenTheOperatorSaysSo) {
    TempFolder folder;
    ManualClock clock(start_time);
    Service service(folder.path(), clock);
    ServerGate gate(service, "key");
    ServerSettings settings;
    // This address means all network interfaces, so the server would be reachable from outside the
    // machine.
    settings.address = "0.0.0.0";
    settings.port = 0;
    EXPECT_THROW(Server(gate, settings), std::runtime_error) << "without --public";
    settings.public_interface = true;
    EXPECT_THROW(Server(gate, settings), std::runtime_error) << "without TLS";
    settings.tls_certificate_file = (folder.path() / "missing.crt").string();
    settings.tls_key_file = (folder.path() / "missing.key").string();
    EXPECT_THROW(Server(gate, settings), std::runtime_error) << "with a certificate that is not there";
}

}  // namespace
}  // namespace backend::testing
