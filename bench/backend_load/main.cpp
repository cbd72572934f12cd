// fenlowe-backend-load: a bounded load on the backend service and a kill in
// the middle of one. First `--clients` players (200) run for `--seconds`
// (60) and the throughput and latency percentiles of each kind of call are
// printed; then a second load runs in a child process that is killed with
// SIGKILL after `--kill-after` seconds (5), the store is opened again, every
// save the child acknowledged is checked row by row, and a short load runs
// on the reopened store. `--store` takes a PostgreSQL connection text;
// without it the SQLite file in `--data` (a temporary folder) is used.
//
// With `--serve-with TOOL` (the built fenlowe-backend) the players reach a
// server instead, over WebSocket on loopback: `TOOL serve --port 0`, and
// for the kill the server itself is killed mid-load and started again on
// the same port while the players go on: as a game would, they ask again
// what the lost line left unanswered, sign in again when a refresh's answer
// was lost, and are matched again. `--tls-cert FILE --tls-key FILE` serves
// it over TLS, and the players trust that certificate. The exit code is 1
// when a save is lost or a call fails.
// With `--servers 2` (on PostgreSQL) the load runs on one server and then
// across two more on the same store, each with a data folder of its own
// and each pair's two players on different servers; both reports are
// printed, the relay's figures being a message there and its answer back
// from one server to the other.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "bench/backend_load/LoadRun.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/Service.h"
#include "platform/backend/net/WebSocketTransport.h"

namespace {

using namespace backend;

class SystemClock : public Clock {
  public:
    int64_t now_utc_seconds() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

struct Options {
    load::LoadSettings load;
    double kill_after = 5;
    std::filesystem::path data;
    StoreChoice store;
    std::string tool;
    std::string tls_certificate, tls_key;
    int servers = 1;
};

// The operator tool serving the options' store until killed or stopped.
class Served {
  public:
    Served(const Options& options, uint16_t port) : Served(options, port, options.data) {}
    Served(const Options& options, uint16_t port, const std::filesystem::path& data) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::vector<std::string> words = {options.tool, "--data", data.string()};
            // The server writes the schema the run checks, and lets the players write as fast as they can.
            if (!options.store.postgres.empty())
                words.insert(words.end(),
                             {"--store", options.store.postgres, "--schema", options.store.schema});
            // Every player comes from loopback.
            words.insert(words.end(), {"serve", "--port", std::to_string(port), "--threads", "4", "--quotas",
                                       "0,0,0", "--per-address", "100000"});
            if (!options.tls_certificate.empty())
                words.insert(words.end(),
                             {"--tls-cert", options.tls_certificate, "--tls-key", options.tls_key});
            std::vector<char*> argv;
            for (auto& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(options.tool.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        FILE* printed = fdopen(out[0], "r");
        char line[128] = {};
        if (fgets(line, sizeof line, printed)) {
            std::string text(line);
            text = text.substr(0, text.find('\n'));
            endpoint = parse_endpoint(text.substr(text.rfind(' ') + 1)).value_or(Endpoint{});
            endpoint.certificate_authority = options.tls_certificate;
        }
        fclose(printed);
    }
    ~Served() { end(SIGTERM); }
    void end(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    Endpoint endpoint;

  private:
    pid_t pid_ = -1;
};

std::unique_ptr<Service> open_service(const Options& options, const Clock& clock) {
    // The players write far faster than a game would: no quotas.
    ServiceSettings settings;
    settings.quotas = {0, 0, 0};
    auto service = std::make_unique<Service>(options.data, clock, options.store, settings);
    service->leaderboards().define("load_board", "Ranking", "deco");
    return service;
}

load::LoadStats load_in_process(Service& service, const load::LoadSettings& settings, int ack_fd) {
    return load::run_load(
        settings, [&] { return std::make_unique<InProcessTransport>(service); }, ack_fd);
}

// Reads the acknowledgements until the writers are gone; `kill_now` runs `after` seconds after the
// first one, in the middle of the load.
std::string read_acks_killing(int acks, double after, const std::function<void()>& kill_now) {
    std::string text;
    char buffer[1 << 16];
    std::thread killer;
    for (ssize_t got; (got = read(acks, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(got));
        if (!killer.joinable()) {
            killer = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::duration<double>(after));
                kill_now();
            });
        }
    }
    if (killer.joinable()) killer.join();
    close(acks);
    return text;
}

// Checks the acknowledged saves ("ROW VALUE" lines) row by row against the store.
bool keeps_every_save(const std::string& text, Service& service) {
    std::map<std::string, int> acknowledged;
    int64_t saves = 0;
    std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
    for (std::string row, value; lines >> row >> value; ++saves) acknowledged[row] = std::stoi(value);
    std::map<std::string, int> stored;
    for (const auto& row : service.tables().all_rows("save_data"))
        stored[row["inDate"]["S"]] = std::stoi(row["value"]["N"].get<std::string>());
    int lost = 0;
    for (const auto& [row, value] : acknowledged) {
        auto found = stored.find(row);
        // A row may be one save ahead: committed, then killed before the answer.
        if (found == stored.end() || found->second < value || found->second > value + 1) {
            if (lost++ < 10) std::cout << "kill: lost save " << row << " = " << value << '\n';
        }
    }
    std::cout << "kill: " << saves << " acknowledged saves of " << acknowledged.size()
              << " rows checked row by row, " << lost << " lost\n";
    return lost == 0;
}

// Kills a loaded child mid-run and checks its acknowledged saves; false when one is lost.
bool kill_mid_load(const Options& options, const Clock& clock) {
    int acks[2];
    if (pipe(acks) != 0) return false;
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(acks[0]);
        auto service = open_service(options, clock);
        load::LoadSettings settings = options.load;
        settings.seconds = 3600;
        settings.run_name = "killed";
        load_in_process(*service, settings, acks[1]);
        _exit(0);
    }
    close(acks[1]);
    std::string text = read_acks_killing(acks[0], options.kill_after, [child] { kill(child, SIGKILL); });
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
        std::cout << "kill: the loaded child ended by itself (" << status << ")\n";
        return false;
    }

    auto service = open_service(options, clock);
    const bool kept = keeps_every_save(text, *service);
    load::LoadSettings again = options.load;
    again.seconds = std::min(5.0, options.load.seconds);
    again.run_name = "restarted";
    std::cout << "after the restart:\n" << load::report(load_in_process(*service, again, -1));
    return kept;
}

// Kills the server mid-load and starts it again on its port while the players go on.
bool kill_server_mid_load(const Options& options, const Clock& clock, std::unique_ptr<Served>& served) {
    int acks[2];
    // Close-on-exec: a restarted server must not hold the pipe open past the load's end.
    if (pipe2(acks, O_CLOEXEC) != 0) return false;
    const Endpoint endpoint = served->endpoint;
    load::LoadSettings settings = options.load;
    settings.seconds = options.kill_after + std::min(10.0, options.load.seconds);
    settings.run_name = "killed";
    load::LoadStats stats;
    std::thread loading([&] {
        stats = load::run_load(
            settings, [&] { return std::make_unique<WebSocketTransport>(endpoint); }, acks[1]);
        close(acks[1]);
    });
    std::string text = read_acks_killing(acks[0], options.kill_after, [&] {
        served->end(SIGKILL);
        served = std::make_unique<Served>(options, endpoint.port);
        std::cout << "kill: the server was killed with SIGKILL and served again on port "
                  << served->endpoint.port << '\n';
    });
    loading.join();
    std::cout << "load across the kill (the calls it left unanswered asked again):\n" << load::report(stats);
    served->end(SIGTERM);
    auto service = open_service(options, clock);
    return keeps_every_save(text, *service) && stats.failures == 0;
}

// The load on one server, then across two more on the same store, each with a data folder of its own.
// False when a call of either fails.
bool load_across_two_servers(const Options& options, const Served& alone) {
    const load::LoadStats one = load::run_load(
        options.load, [&] { return std::make_unique<WebSocketTransport>(alone.endpoint); }, -1);
    std::cout << options.load.clients << " clients for " << options.load.seconds
              << " s on PostgreSQL, over WebSocket to one server, " << alone.endpoint.text() << ":\n"
              << load::report(one);
    const Served first(options, 0, options.data / "first"), second(options, 0, options.data / "second");
    if (first.endpoint.port == 0 || second.endpoint.port == 0)
        throw std::runtime_error("the two servers did not start");
    load::LoadSettings across = options.load;
    across.run_name = "across";
    // A pair's players are made one after the other: the first on one server, the second on the other.
    int made = 0;
    const auto alternating = [&]() -> std::unique_ptr<Transport> {
        return std::make_unique<WebSocketTransport>(made++ % 2 == 0 ? first.endpoint : second.endpoint);
    };
    const load::LoadStats two = load::run_load(across, alternating, -1);
    std::cout << options.load.clients << " clients for " << options.load.seconds
              << " s on PostgreSQL, each pair across two servers, " << first.endpoint.text() << " and "
              << second.endpoint.text() << " (relay: there and back, one server to the other):\n"
              << load::report(two);
    return one.failures == 0 && two.failures == 0;
}

int refuse(const std::string& why) {
    std::cerr
        << "fenlowe-backend-load: " << why
        << "\nusage: fenlowe-backend-load [--clients N] [--seconds S] [--kill-after S] [--data FOLDER] "
           "[--store CONNECTION] [--serve-with TOOL [--tls-cert FILE --tls-key FILE] [--servers 1|2]]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t at = 0; at < args.size(); at += 2) {
        if (at + 1 == args.size()) return refuse(args[at] + " needs a value");
        const std::string& value = args[at + 1];
        try {
            if (args[at] == "--clients")
                options.load.clients = std::stoi(value);
            else if (args[at] == "--seconds")
                options.load.seconds = std::stod(value);
            else if (args[at] == "--kill-after")
                options.kill_after = std::stod(value);
            else if (args[at] == "--data")
                options.data = value;
            else if (args[at] == "--store")
                options.store.postgres = value;
            else if (args[at] == "--serve-with")
                options.tool = value;
            else if (args[at] == "--tls-cert")
                options.tls_certificate = value;
            else if (args[at] == "--tls-key")
                options.tls_key = value;
            else if (args[at] == "--servers")
                options.servers = std::stoi(value);
            else
                return refuse("unknown option " + args[at]);
        } catch (const std::exception&) {
            return refuse("bad value " + value + " for " + args[at]);
        }
    }
    if (options.servers != 1 &&
        (options.servers != 2 || options.tool.empty() || options.store.postgres.empty()))
        return refuse(
            "--servers 2 serves two servers on one PostgreSQL store: it needs --serve-with and --store");
    bool own_folder = options.data.empty();
    if (own_folder) {
        std::random_device seed;
        options.data = std::filesystem::temp_directory_path() / ("fenlowe-load-" + std::to_string(seed()));
    }
    if (!options.store.postgres.empty()) options.store.schema = "load_" + std::to_string(getpid());
    SystemClock clock;
    bool kept = false;
    try {
        if (!options.tool.empty()) {
            {
                auto service = open_service(options, clock);
                load::LoadSettings run = options.load;
                for (const char* name : {"load", "killed", "across"}) {
                    run.run_name = name;
                    if (!load::make_players(run,
                                            [&] { return std::make_unique<InProcessTransport>(*service); }))
                        throw std::runtime_error("the players' accounts could not be made");
                }
            }
            auto served = std::make_unique<Served>(options, 0);
            if (served->endpoint.port == 0) throw std::runtime_error("the server did not start");
            if (options.servers == 2) {
                // The two-server figures stand beside the one-server ones; the kill is the one-server run's.
                kept = load_across_two_servers(options, *served);
            } else {
                const load::LoadStats stats = load::run_load(
                    options.load, [&] { return std::make_unique<WebSocketTransport>(served->endpoint); }, -1);
                std::cout << options.load.clients << " clients for " << options.load.seconds << " s on "
                          << (options.store.postgres.empty() ? "SQLite" : "PostgreSQL")
                          << ", over WebSocket to " << served->endpoint.text() << ":\n"
                          << load::report(stats);
                kept = kill_server_mid_load(options, clock, served) && stats.failures == 0;
            }
        } else {
            {
                auto service = open_service(options, clock);
                std::cout << options.load.clients << " clients for " << options.load.seconds << " s on "
                          << (options.store.postgres.empty() ? "SQLite" : "PostgreSQL") << ", in process:\n"
                          << load::report(load_in_process(*service, options.load, -1));
            }
            kept = kill_mid_load(options, clock);
        }
    } catch (const std::exception& failure) {
        std::cerr << "fenlowe-backend-load: " << failure.what() << '\n';
    }
    if (own_folder) std::filesystem::remove_all(options.data);
    return kept ? 0 : 1;
}
