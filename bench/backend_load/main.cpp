// fenlowe-backend-load: a bounded load on the backend service and a kill in
// the middle of one. First `--clients` players (200) run for `--seconds`
// (60) and the throughput and latency percentiles of each kind of call are
// printed; then a second load runs in a child process that is killed with
// SIGKILL after `--kill-after` seconds (5), the store is opened again, every
// save the child acknowledged is checked row by row, and a short load runs
// on the reopened store. `--store` takes a PostgreSQL connection text;
// without it the SQLite file in `--data` (a temporary folder) is used.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "bench/backend_load/LoadRun.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/Service.h"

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
};

std::unique_ptr<Service> open_service(const Options& options, const Clock& clock) {
    auto service = std::make_unique<Service>(options.data, clock, options.store);
    service->leaderboards().define("load_board", "Ranking", "deco");
    return service;
}

load::LoadStats load_in_process(Service& service, const load::LoadSettings& settings, int ack_fd) {
    return load::run_load(
        settings, [&] { return std::make_unique<InProcessTransport>(service); }, ack_fd);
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
    // The kill comes --kill-after seconds after the first acknowledged save: in the middle of the load.
    std::string text;
    char buffer[1 << 16];
    std::thread killer;
    for (ssize_t got; (got = read(acks[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(got));
        if (!killer.joinable()) {
            killer = std::thread([&options, child] {
                std::this_thread::sleep_for(std::chrono::duration<double>(options.kill_after));
                kill(child, SIGKILL);
            });
        }
    }
    if (killer.joinable()) killer.join();
    close(acks[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
        std::cout << "kill: the loaded child ended by itself (" << status << ")\n";
        return false;
    }

    std::map<std::string, int> acknowledged;
    int64_t saves = 0;
    std::istringstream lines(text.substr(0, text.rfind('\n') + 1));
    for (std::string row, value; lines >> row >> value; ++saves) acknowledged[row] = std::stoi(value);
    auto service = open_service(options, clock);
    std::map<std::string, int> stored;
    for (const auto& row : service->tables().all_rows("save_data"))
        stored[row["inDate"]["S"]] = std::stoi(row["value"]["N"].get<std::string>());
    int lost = 0;
    for (const auto& [row, value] : acknowledged) {
        auto found = stored.find(row);
        // A row may be one save ahead: committed, then killed before the answer.
        if (found == stored.end() || found->second < value || found->second > value + 1) {
            if (lost++ < 10) std::cout << "kill: lost save " << row << " = " << value << '\n';
        }
    }
    std::cout << "kill: SIGKILL after " << options.kill_after << " s; " << saves << " acknowledged saves of "
              << acknowledged.size() << " rows checked row by row, " << lost << " lost\n";
    load::LoadSettings again = options.load;
    again.seconds = std::min(5.0, options.load.seconds);
    again.run_name = "restarted";
    std::cout << "after the restart:\n" << load::report(load_in_process(*service, again, -1));
    return lost == 0;
}

int refuse(const std::string& why) {
    std::cerr << "fenlowe-backend-load: " << why
              << "\nusage: fenlowe-backend-load [--clients N] [--seconds S] [--kill-after S] [--data FOLDER] "
                 "[--store CONNECTION]\n";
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
            else
                return refuse("unknown option " + args[at]);
        } catch (const std::exception&) {
            return refuse("bad value " + value + " for " + args[at]);
        }
    }
    bool own_folder = options.data.empty();
    if (own_folder) {
        std::random_device seed;
        options.data = std::filesystem::temp_directory_path() / ("fenlowe-load-" + std::to_string(seed()));
    }
    if (!options.store.postgres.empty()) options.store.schema = "load_" + std::to_string(getpid());
    SystemClock clock;
    bool kept = false;
    try {
        {
            auto service = open_service(options, clock);
            std::cout << options.load.clients << " clients for " << options.load.seconds << " s on "
                      << (options.store.postgres.empty() ? "SQLite" : "PostgreSQL") << ", in process:\n"
                      << load::report(load_in_process(*service, options.load, -1));
        }
        kept = kill_mid_load(options, clock);
    } catch (const std::exception& failure) {
        std::cerr << "fenlowe-backend-load: " << failure.what() << '\n';
    }
    if (own_folder) std::filesystem::remove_all(options.data);
    return kept ? 0 : 1;
}
