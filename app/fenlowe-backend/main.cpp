// fenlowe-backend --data FOLDER [--store CONNECTION [--schema NAME]] [--server [wss://]HOST:PORT] COMMAND
// ...: the operator's tool for the backend service, on the same database the game uses (the SQLite file in
// the folder, or the PostgreSQL database that the libpq connection text names), or on the server that serves
// it; and `serve`.
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/fenlowe-backend/Serve.h"
#include "platform/backend/OperatorCommands.h"
#include "platform/backend/Service.h"
#include "platform/backend/net/WebSocketTransport.h"

namespace {

// The tool runs outside the game, so it keeps time by the system clock.
class SystemClock : public backend::Clock {
  public:
    int64_t now_utc_seconds() const override {
        using namespace std::chrono;
        // The cast drops the fraction: 12.9 seconds since the epoch become 12.
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

std::string usage() {
    return std::string(
               "usage: fenlowe-backend --data FOLDER [--store CONNECTION [--schema NAME]]\n"
               "                       [--server [wss://]HOST:PORT [--server-ca FILE]] COMMAND ...\n"
               "  serve [--address ADDRESS] [--port PORT] [--public] [--tls-cert FILE --tls-key FILE]\n"
               "        [--insecure] [--threads N] [--per-address LINES] [--quotas ROWS,BYTES,LOGS]\n"
               "                                           (loopback 127.0.0.1:37000 unless told; a public\n"
               "                                           address over TLS, or --insecure)\n"
               "  With --server the command runs on the server serving FOLDER (its operator.key); over\n"
               "  wss:// its certificate is checked against the system's or --server-ca's.\n") +
           backend::operator_usage();
}

// A mistake on the command line is told in one line; --help gives the rest.
int refuse(const std::string& why) {
    // Always gives 2, the exit code for bad arguments, so a caller can return its result directly.
    std::cerr << "fenlowe-backend: " << why << " (fenlowe-backend --help lists the commands)\n";
    return 2;
}

// The command on the running server, which answers as the tool would on the database.
int on_server(const backend::Endpoint& server, const std::string& data,
              const std::vector<std::string>& command, std::ostream& out, std::ostream& why) {
    // serve writes a fresh key each time it starts, so the key is read from the folder for each
    // command rather than remembered.
    std::ifstream key_file(std::filesystem::path(data) / fenlowe_backend::operator_key_file);
    std::string key;
    // Fails when the file is missing or empty, and then no connection is tried. It also strips the
    // newline that serve writes after the key.
    if (!std::getline(key_file, key)) {
        why << "no operator key in " << data << " (is the server serving it?)\n";
        return 1;
    }
    backend::WebSocketTransport line(server);
    auto answer = line.run_operator(key, command);
    out << answer.out;
    // The server's error text goes into the caller's stream, not straight to standard error, so
    // main treats it just like that of a local command.
    why << answer.err;
    return answer.code;
}

}  // namespace

// Options before the command belong to the tool, and the first argument without a leading "-"
// starts the command. For "--data d serve --port 1" the loop stops at index 2, and "serve --port
// 1" goes on whole, its own options unread here.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string data;
    std::optional<backend::Endpoint> server;
    std::string server_ca;
    backend::StoreChoice store;
    size_t at = 0;
    for (; at < args.size() && args[at].rfind("-", 0) == 0; ++at) {
        if (args[at] == "--help" || args[at] == "-h") {
            std::cout << usage();
            return 0;
        }
        // Names are checked before values, so a misspelt option at the very end is called unknown
        // instead of lacking a value.
        if (args[at] != "--data" && args[at] != "--server" && args[at] != "--server-ca" &&
            args[at] != "--store" && args[at] != "--schema")
            return refuse("unknown option " + args[at]);
        // Keeps every args[++at] below inside the list. The value itself may begin with "-".
        if (at + 1 == args.size()) return refuse(args[at] + " needs a value");
        if (args[at] == "--store") {
            store.postgres = args[++at];
        } else if (args[at] == "--schema") {
            store.schema = args[++at];
            if (store.schema.empty()) return refuse("--schema takes a name");
        } else if (args[at] == "--server") {
            server = backend::parse_endpoint(args[++at]);
            if (!server) return refuse("--server takes HOST:PORT or wss://HOST:PORT");
        } else if (args[at] == "--server-ca") {
            server_ca = args[++at];
        } else {
            // Only --data is left here, as the check above lets just five names through.
            data = args[++at];
        }
    }
    // Catches an empty folder name as well as a missing option.
    if (data.empty()) return refuse("--data FOLDER comes first");
    if (!server_ca.empty()) {
        // Checked after the loop, so --server-ca may stand before or after --server.
        if (!server || !server->tls) return refuse("--server-ca goes with --server wss://HOST:PORT");
        server->certificate_authority = server_ca;
    }
    if (at == args.size()) return refuse("no command given");
    // Has at least one element after the check above, so command[0] can be read. serve gets its
    // own name as element 0 and reads its options from 1.
    const std::vector<std::string> command(args.begin() + static_cast<long>(at), args.end());
    try {
        SystemClock clock;
        std::ostringstream why;
        int code = 0;
        if (command[0] == "serve") {
            if (server) return refuse("serve takes --address and --port, not --server");
            std::string bad;
            code = fenlowe_backend::serve(data, clock, store, command, bad);
            // Bad arguments get the hint to --help; a failure to serve, code 1, is told without
            // it.
            if (code == 2) return refuse(bad);
            if (code != 0) std::cerr << "fenlowe-backend: " << bad << '\n';
            return code;
        }
        if (server) {
            code = on_server(*server, data, command, std::cout, why);
        } else {
            // Opened only for a command run locally; with --server the folder is used just for its
            // key.
            backend::Service service(data, clock, store);
            code = backend::run_operator_command(service, command, std::cout, why);
        }
        // Only the first line is kept: "bad\nmore" becomes "bad". Without a newline, find gives
        // npos and substr keeps the whole text.
        if (code == 2) return refuse(why.str().substr(0, why.str().find('\n')));
        // Printed for success too, so whatever a command wrote there reaches the operator even
        // with code 0.
        std::cerr << why.str();
        return code;
    } catch (const std::exception& failure) {
        // A standard exception from the store, the server or the connection ends as one line and
        // code 1.
        std::cerr << "fenlowe-backend: " << failure.what() << '\n';
        return 1;
    }
}
