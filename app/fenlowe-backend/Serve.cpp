#include "app/fenlowe-backend/Serve.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/WholeNumber.h"
#include "engine/files/AssetPath.h"
#include "engine/files/PrivateFile.h"
#include "platform/backend/Secrets.h"
#include "platform/backend/net/Server.h"
#include "shop/DecoScore.h"

namespace fenlowe_backend {

namespace {

constexpr int default_threads = 4;

// "ROWS,BYTES,LOGS": an account's row writes, bytes of rows and game logs a minute (0: no bound).
bool read_quotas(const std::string& text, backend::Quotas& quotas) {
    const size_t first = text.find(','), second = text.find(',', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    auto rows = engine::parse_whole_number(text.substr(0, first), 0, INT64_MAX);
    auto bytes = engine::parse_whole_number(text.substr(first + 1, second - first - 1), 0, INT64_MAX);
    auto logs = engine::parse_whole_number(text.substr(second + 1), 0, INT64_MAX);
    if (!rows || !bytes || !logs) return false;
    quotas = {*rows, *bytes, *logs};
    return true;
}

bool read_settings(const std::vector<std::string>& args, backend::ServerSettings& settings,
                   backend::ServiceSettings& service, std::string& why) {
    for (size_t at = 1; at < args.size(); ++at) {
        const std::string& option = args[at];
        if (option == "--public" || option == "--insecure") {
            (option == "--public" ? settings.public_interface : settings.insecure) = true;
            continue;
        }
        if (at + 1 == args.size()) {
            const bool takes_a_value = option == "--address" || option == "--port" || option == "--threads" ||
                                       option == "--quotas" || option == "--tls-cert" ||
                                       option == "--tls-key" || option == "--per-address";
            why = takes_a_value ? option + " needs a value" : "unknown option " + option;
            return false;
        }
        const std::string& value = args[++at];
        // A whole number option from `low` to `high`, or false having said why.
        const auto whole = [&](int64_t low, int64_t high, auto& into) {
            const auto number = engine::parse_whole_number(value, low, high);
            if (number)
                into = static_cast<std::remove_reference_t<decltype(into)>>(*number);
            else
                why = option + " takes " + std::to_string(low) + " to " + std::to_string(high);
            return number.has_value();
        };
        if (option == "--address") {
            settings.address = value;
        } else if (option == "--port") {
            if (!whole(0, 65535, settings.port)) return false;
        } else if (option == "--threads") {
            if (!whole(1, 64, settings.threads)) return false;
        } else if (option == "--per-address") {
            if (!whole(1, 100000, settings.max_per_address)) return false;
        } else if (option == "--tls-cert") {
            settings.tls_certificate_file = value;
        } else if (option == "--tls-key") {
            settings.tls_key_file = value;
        } else if (option == "--quotas") {
            if (!read_quotas(value, service.quotas)) {
                why = "--quotas takes ROWS,BYTES,LOGS";
                return false;
            }
        } else {
            why = "unknown option " + option;
            return false;
        }
    }
    return true;
}

// Holds the data folder's lock for the life of the process (the system lets it go however the process
// ends, so a killed server leaves no stale lock); -1, having said why, when another server holds it. A
// SQLite store is one file that only one server may write; a server on PostgreSQL still keeps its
// operator key in its folder, so each of several servers needs a folder of its own.
int hold_data_folder(const std::filesystem::path& data, const backend::StoreChoice& store, std::string& why) {
    const std::filesystem::path file = engine::private_file(data, serve_lock_file);
    const int lock = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (lock < 0) {
        why = "cannot open " + file.string();
        return -1;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
    close(lock);
    why = "another server is serving " + data.string() + " already; " +
          (store.postgres.empty() ? "a SQLite store has one server (several servers share a PostgreSQL store)"
                                  : "each server on a PostgreSQL store needs a data folder of its own");
    return -1;
}

}  // namespace

int serve(const std::filesystem::path& data, const backend::Clock& clock, const backend::StoreChoice& store,
          const std::vector<std::string>& args, std::string& why) {
    backend::ServerSettings settings;
    // Half of them make password hashes (below), so two players signing in at once are hashed side by
    // side while two threads answer everyone else.
    settings.threads = default_threads;
    // The server's operator commands arrive over its own lines, so its failure rules live in memory.
    backend::ServiceSettings service_settings;
    service_settings.faults_changed_elsewhere = false;
    if (!read_settings(args, settings, service_settings, why)) return 2;
    if (settings.tls_certificate_file.empty() != settings.tls_key_file.empty()) {
        why = "--tls-cert and --tls-key go together";
        return 2;
    }
    if (hold_data_folder(data, store, why) < 0) return 1;
    // Every line is a file descriptor: take all the system allows.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    // Password hashes hold at most half the network threads, so a flood of logins leaves the others
    // to everyone else's calls.
    service_settings.password_workers = std::max(1, settings.threads / 2);
    service_settings.waiting_passwords = 0;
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
    if (const std::optional<int> most = deco_score::most_of_the_asset_catalog())
        service_settings.deco_most = *most;
    backend::Service service(data, clock, store, service_settings);
    const std::string key = backend::random_hex(32);
    std::ofstream(engine::private_file(data, operator_key_file), std::ios::trunc) << key << '\n';
    backend::ServerGate gate(service, key);
    backend::Server server(gate, settings);
    server.start();
    std::cout << "listening on " << (server.tls() ? "wss://" : "") << server.address() << ':' << server.port()
              << std::endl;
    engine::log(service_settings.deco_most ? "the decoration board takes at most " +
                                                 std::to_string(int64_t(*service_settings.deco_most)) +
                                                 ", the item catalog's highest"
                                           : "no item catalog in " + engine::asset_root().string() +
                                                 ": the decoration board keeps its most");
    int signal = 0;
    sigwait(&stopping, &signal);
    server.stop();
    return 0;
}

}  // namespace fenlowe_backend
