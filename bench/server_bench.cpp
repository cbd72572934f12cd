// The backend served on loopback: how long relay bytes take from one game to the other, through the
// server's WebSocket lines, its gate and the match service, pushed to the receiver's line and handed
// over by its drain; nothing asks the server for them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "Goals.h"
#include "platform/backend/Client.h"
#include "platform/backend/ScriptedOpponent.h"
#include "platform/backend/Service.h"
#include "platform/backend/net/Server.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "tests/support/Answered.h"

namespace {

using Clock = std::chrono::steady_clock;

struct ServedPair {
    ServedPair() : service(folder.path, clock), gate(service, "bench"), server(gate, settings()) {
        server.start();
        for (auto* side : {&sender, &receiver}) {
            settled(side->client, side->client.custom_sign_up("bench-" + std::to_string(side == &sender),
                                                              side->client.install_secret()));
            settled(side->client, side->client.create_nickname(side == &sender ? "Sender" : "Receiver"));
            side->opponent.start();
        }
        // The lines answer in their own time: the pairing gets ten seconds of it.
        const auto give_up = Clock::now() + std::chrono::seconds(10);
        while (!(sender.opponent.started() && receiver.opponent.started()) && Clock::now() < give_up) {
            sender.opponent.step();
            receiver.opponent.step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    static backend::ServerSettings settings() {
        backend::ServerSettings loopback;
        loopback.port = 0;
        return loopback;
    }

    struct Side {
        explicit Side(const backend::Endpoint& at)
            : client(std::make_unique<backend::WebSocketTransport>(at), store),
              opponent(client, "bench_card") {}
        backend::MemoryCredentialStore store;
        backend::Client client;
        backend::ScriptedOpponent opponent;
    };

    // Removed once everything on it has closed.
    struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("fenlowe-bench-" + std::to_string(std::random_device()()));
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;
    backend::ManualClock clock{1741608000};
    backend::Service service;
    backend::ServerGate gate;
    backend::Server server;
    Side sender{{"127.0.0.1", server.port()}}, receiver{{"127.0.0.1", server.port()}};
};

void BM_RelayOnLoopback(benchmark::State& state) {
    ServedPair pair;
    if (!pair.receiver.opponent.started()) {
        state.SkipWithError("the two games were not paired");
        return;
    }
    std::vector<double> latency_us;
    const std::vector<uint8_t> bytes = {'m', 'o', 'v', 'e', '&', '4', '2'};
    for (auto _ : state) {
        const size_t heard = pair.receiver.opponent.heard().size();
        const auto sent = Clock::now();
        settled(pair.sender.client, pair.sender.client.match().send_to_game_room(bytes));
        while (pair.receiver.opponent.heard().size() == heard &&
               Clock::now() - sent < std::chrono::seconds(5))
            pair.receiver.opponent.step();
        if (pair.receiver.opponent.heard().size() == heard) {
            state.SkipWithError("a relay message did not arrive within 5 s");
            return;
        }
        latency_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
    }
    std::sort(latency_us.begin(), latency_us.end());
    const double median = latency_us[latency_us.size() / 2];
    const double p99 = latency_us[latency_us.size() * 99 / 100];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    bench::record_against("relay on loopback, median", median, "us", 1000);
    bench::record({"relay on loopback, p99", p99, "us", "reported", true});
}
BENCHMARK(BM_RelayOnLoopback)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
