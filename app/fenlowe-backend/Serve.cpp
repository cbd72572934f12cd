#include "app/fenlowe-backend/Serve.h"

#include <csignal>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/WholeNumber.h"
#include "engine/files/PrivateFile.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/net/Server.h"

namespace fenlowe_backend {

namespace {

bool read_settings(const std::vector<std::string>& args, backend::ServerSettings& settings,
                   std::string& why) {
    for (size_t at = 1; at < args.size(); ++at) {
        const std::string& option = args[at];
        if (option == "--public") {
            settings.public_interface = true;
            continue;
        }
        if (at + 1 == args.size()) {
            why = option == "--address" || option == "--port" || option == "--threads"
                      ? option + " needs a value"
                      : "unknown option " + option;
            return false;
        }
        const std::string& value = args[++at];
        if (option == "--address") {
            settings.address = value;
        } else if (option == "--port") {
            auto port = engine::parse_whole_number(value, 0, 65535);
            if (!port) {
                why = "--port takes 0 to 65535";
                return false;
            }
            settings.port = static_cast<uint16_t>(*port);
        } else if (option == "--threads") {
            auto threads = engine::parse_whole_number(value, 1, 64);
            if (!threads) {
                why = "--threads takes 1 to 64";
                return false;
            }
            settings.threads = static_cast<int>(*threads);
        } else {
            why = "unknown option " + option;
            return false;
        }
    }
    return true;
}

}  // namespace

int serve(const std::filesystem::path& data, const backend::Clock& clock, const backend::StoreChoice& store,
          const std::vector<std::string>& args, std::string& why) {
    backend::ServerSettings settings;
    if (!read_settings(args, settings, why)) return 2;
    // The network threads start with these blocked, so the signals reach the wait below.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    // The service's faults and refusals reach the operator on standard error, and are not kept: a
    // server runs for long, and what each frame may log must not add up.
    engine::current_log().set_echo(true);
    engine::current_log().set_kept(false);
    backend::Service service(data, clock, store);
    const std::string key = backend::random_hex(32);
    std::ofstream(engine::private_file(data, operator_key_file), std::ios::trunc) << key << '\n';
    backend::ServerGate gate(service, key);
    backend::Server server(gate, settings);
    server.start();
    std::cout << "listening on " << server.address() << ':' << server.port() << std::endl;
    int signal = 0;
    sigwait(&stopping, &signal);
    server.stop();
    return 0;
}

}  // namespace fenlowe_backend
