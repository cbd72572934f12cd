// The backend served on loopback: how long relay bytes take from one game to the other, through the
// server's WebSocket lines, its gate and the match service, pushed to the receiver's line and handed
// over by its drain; nothing asks the server for them. One race sending back to back, and many races
// at once at a race's pace, in the clear and over TLS, with the machine's load average beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Goals.h"
#include "platform/backend/Client.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/ScriptedOpponent.h"
#include "platform/backend/Service.h"
#include "platform/backend/net/Server.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "tests/support/Answered.h"
#include "tests/support/TestCertificate.h"

namespace {

using Clock = std::chrono::steady_clock;

// Removed once everything on it has closed.
struct Folder {
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fenlowe-bench-" + std::to_string(std::random_device()()));
};

// Through a platform's sign-in: hundreds of password hashes would take the server minutes.
backend::Answer sign_in(backend::Client& client, const std::string& name) {
    return client.authorize_federation("bench-" + name, backend::Provider::google);
}

// One game of a race: its line to the server, its client and the side of the race it plays.
struct Racer {
    Racer(const backend::Endpoint& at, const std::string& name, const std::string& card)
        : Racer(std::make_unique<backend::WebSocketTransport>(at), name, card) {}
    Racer(std::unique_ptr<backend::WebSocketTransport> made, const std::string& name, const std::string& card)
        : line(*made), client(std::move(made), store), opponent(client, card) {
        settled(client, sign_in(client, name));
        settled(client, client.create_nickname(name));
        opponent.start();
    }
    backend::WebSocketTransport& line;
    backend::MemoryCredentialStore store;
    backend::Client client;
    backend::ScriptedOpponent opponent;
};

struct Race {
    std::unique_ptr<Racer> sender, receiver;
    bool started() const { return sender->opponent.started() && receiver->opponent.started(); }
};

// A server on loopback, in the clear or over TLS, and `count` races on it, each two games matched
// with each other.
class ServedRaces {
  public:
    ServedRaces(int count, bool tls)
        : certificate_(folder_.path, "bench"),
          service_(folder_.path, clock_),
          gate_(service_, "bench"),
          server_(gate_, settings(tls ? &certificate_ : nullptr)) {
        server_.start();
        backend::Endpoint at{"127.0.0.1", server_.port()};
        at.tls = tls;
        at.certificate_authority = certificate_.certificate.string();
        // The server counts each new account against its address, loopback for every racer: their
        // accounts are made beforehand, in process.
        backend::MemoryCredentialStore device;
        backend::Client maker(std::make_unique<backend::InProcessTransport>(service_), device);
        for (int race = 0; race < count; ++race)
            for (const char* side : {"S", "R"}) settled(maker, sign_in(maker, side + std::to_string(race)));
        for (int race = 0; race < count; ++race) {
            const std::string card = "bench_card_" + std::to_string(race);
            races.push_back({std::make_unique<Racer>(at, "S" + std::to_string(race), card),
                             std::make_unique<Racer>(at, "R" + std::to_string(race), card)});
        }
        // The lines answer in their own time: the pairing gets a minute of it.
        const auto give_up = Clock::now() + std::chrono::seconds(60);
        while (!all_started() && Clock::now() < give_up) {
            for (Race& race : races) {
                race.sender->opponent.step();
                race.receiver->opponent.step();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    bool all_started() const {
        return std::all_of(races.begin(), races.end(), [](const Race& race) { return race.started(); });
    }

    std::vector<Race> races;

  private:
    static backend::ServerSettings settings(const TestCertificate* certificate) {
        backend::ServerSettings loopback;
        loopback.port = 0;
        // Every racer comes from loopback.
        loopback.max_per_address = loopback.max_connections;
        if (certificate) {
            loopback.tls_certificate_file = certificate->certificate.string();
            loopback.tls_key_file = certificate->key.string();
        }
        return loopback;
    }

    Folder folder_;
    TestCertificate certificate_;
    backend::ManualClock clock_{1741608000};
    backend::Service service_;
    backend::ServerGate gate_;
    backend::Server server_;
};

const std::vector<uint8_t> move_bytes = {'m', 'o', 'v', 'e', '&', '4', '2'};

// Microseconds from the send to the receiver's drain that hands the message over (the receiver waits
// for its line rather than spinning, as hundreds of spinning games would starve the server); none when
// it did not arrive within 5 s.
std::optional<double> relayed(Race& race) {
    Racer& receiver = *race.receiver;
    const size_t heard = receiver.opponent.heard().size();
    const auto sent = Clock::now();
    const auto give_up = sent + std::chrono::seconds(5);
    race.sender->client.match().send_to_game_room(move_bytes);
    for (auto now = sent; receiver.opponent.heard().size() == heard && now < give_up; now = Clock::now()) {
        receiver.line.wait_for_arrival(std::chrono::duration_cast<std::chrono::microseconds>(give_up - now));
        receiver.opponent.step();
    }
    race.sender->client.drain();
    if (receiver.opponent.heard().size() == heard) return std::nullopt;
    return std::chrono::duration<double, std::micro>(Clock::now() - sent).count();
}

double load_average() {
    std::ifstream file("/proc/loadavg");
    double one_minute = 0;
    file >> one_minute;
    return one_minute;
}

double at_share(std::vector<double>& values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_RelayOnLoopback(benchmark::State& state) {
    ServedRaces served(1, false);
    if (!served.all_started()) {
        state.SkipWithError("the two games were not paired");
        return;
    }
    std::vector<double> latency_us;
    for (auto _ : state) {
        const auto spent = relayed(served.races[0]);
        if (!spent) {
            state.SkipWithError("a relay message did not arrive within 5 s");
            return;
        }
        latency_us.push_back(*spent);
    }
    const double median = at_share(latency_us, 0.5), p99 = at_share(latency_us, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    bench::record_against("relay on loopback, median", median, "us", 1000);
    bench::record({"relay on loopback, p99", p99, "us", "reported", true});
}
BENCHMARK(BM_RelayOnLoopback)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Races at once, each on a thread of its own sending a message every 50 ms (faster than a player taps
// or a score changes) for five seconds; the median and p99 of every message of every race.
void BM_RelayAtConcurrentRaces(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool tls = state.range(1) != 0;
    for (auto _ : state) {
        ServedRaces served(count, tls);
        if (!served.all_started()) {
            state.SkipWithError("the races were not all paired within a minute");
            return;
        }
        std::mutex merging;
        std::vector<double> latency_us;
        int lost = 0;
        const auto until = Clock::now() + std::chrono::seconds(5);
        std::vector<std::thread> racing;
        for (Race& race : served.races) {
            racing.emplace_back([&] {
                std::vector<double> own;
                int own_lost = 0;
                for (auto next = Clock::now(); next < until; next += std::chrono::milliseconds(50)) {
                    std::this_thread::sleep_until(next);
                    if (auto spent = relayed(race))
                        own.push_back(*spent);
                    else
                        ++own_lost;
                }
                std::lock_guard held(merging);
                latency_us.insert(latency_us.end(), own.begin(), own.end());
                lost += own_lost;
            });
        }
        for (auto& thread : racing) thread.join();
        const double load = load_average();
        if (lost > 0 || latency_us.empty()) {
            state.SkipWithError("relay messages did not arrive within 5 s");
            return;
        }
        const double median = at_share(latency_us, 0.5), p99 = at_share(latency_us, 0.99);
        state.counters["median_us"] = median;
        state.counters["p99_us"] = p99;
        state.counters["load_average"] = load;
        const std::string name =
            "relay at " + std::to_string(count) + " races" + (tls ? " over TLS" : "") + ", ";
        bench::record_against(name + "median", median, "us", 1000);
        bench::record({name + "p99", p99, "us", "reported", true});
        bench::record({name + "load average", load, "", "reported", true});
    }
}
BENCHMARK(BM_RelayAtConcurrentRaces)
    ->ArgNames({"races", "tls"})
    ->Args({10, 0})
    ->Args({200, 0})
    ->Args({10, 1})
    ->Args({200, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
