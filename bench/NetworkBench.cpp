// The game over a slow network: a backend server in this process behind the rig's latency proxy, 50 ms
// each way (a 100 ms round trip), and the game's frames paced in real time as a window paces them. What
// is measured is each frame's update; a frame that waited for the network would show in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "Goals.h"
#include "LatencyProxy.h"
#include "app/GameHost.h"
#include "platform/backend/Client.h"
#include "platform/backend/ScriptedOpponent.h"
#include "platform/backend/Service.h"
#include "platform/backend/net/Server.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "race/RaceRules.h"
#include "tests/support/Answered.h"
#include "tests/support/ReturningPlayer.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto frame_time = std::chrono::milliseconds(20);
constexpr std::chrono::milliseconds each_way{50};
// 2026-03-01 10:00:00 UTC, the games' device time.
constexpr int64_t served_time = 1772359200;

// Removed once everything on it has closed.
struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("fenlowe-net-bench-" + std::to_string(std::random_device()()));
    ~Folder() { std::filesystem::remove_all(path); }
};

backend::ServerSettings loopback() {
    backend::ServerSettings settings;
    settings.port = 0;
    settings.max_per_address = settings.max_connections;
    return settings;
}

// A server on loopback and the slow way to it.
struct SlowServer {
    SlowServer() : service(folder.path / "server", clock), gate(service, "bench"), server(gate, loopback()) {
        server.start();
    }
    backend::Endpoint endpoint() const { return proxy.endpoint(); }

    Folder folder;
    backend::ManualClock clock{served_time};
    backend::Service service;
    backend::ServerGate gate;
    backend::Server server;
    rig::LatencyProxy proxy{{"127.0.0.1", server.port()}, each_way};
};

// Frames paced at the engine's rate; the update time of each, in microseconds, when asked for.
void run_paced(app::GameHost& host, double seconds, std::vector<double>* frame_us = nullptr) {
    const int frames = static_cast<int>(seconds * engine::Clock::default_frames_per_second);
    auto next = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const auto before = Clock::now();
        host.engine().step();
        if (frame_us)
            frame_us->push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
        next += frame_time;
        std::this_thread::sleep_until(next);
    }
}

void tap(app::GameHost& host, const char* name) {
    engine::Engine& engine = host.engine();
    engine::GameObject* object = engine.find(name);
    if (!object) return;
    engine.input().press(object->world_center());
    engine.step();
    engine.input().release(object->world_center());
    engine.step();
}

// A returning guest's game on the slow server: its first start signs it up, then the profile is set as
// a player who has adopted both pets finds it, and the game starts again into the room.
std::unique_ptr<app::GameHost> returning_player(const std::filesystem::path& data,
                                                const backend::Endpoint& server) {
    {
        app::GameHost first(headless_game(data, server));
        run_paced(first, 3);
        write_returning_player();
    }
    auto host = std::make_unique<app::GameHost>(headless_game(data, server));
    // Over the slow line the sign-in takes its time; the race needs it done before it is opened.
    const auto& log = host->engine().log();
    for (int second = 0;
         second < 30 && std::none_of(log.all_lines().begin(), log.all_lines().end(),
                                     [](const std::string& line) {
                                         return line.find("login: signed in") != std::string::npos;
                                     });
         ++second)
        run_paced(*host, 1);
    run_paced(*host, 1);
    tap(*host, "title");
    run_paced(*host, 1);
    return host;
}

void record_frames(const char* name, std::vector<double> frame_us) {
    std::sort(frame_us.begin(), frame_us.end());
    record_against(std::string(name) + ", frame p99", frame_us[frame_us.size() * 99 / 100] / 1000, "ms", 20);
    record({std::string(name) + ", frame max", frame_us.back() / 1000, "ms", "reported", true});
}

void BM_SignedInRoomWithFriendsOverSlowNetwork(benchmark::State& state) {
    SlowServer server;
    Folder game;
    auto host = returning_player(game.path, server.endpoint());
    tap(*host, "friends");
    std::vector<double> frame_us;
    for (auto _ : state) run_paced(*host, 30, &frame_us);
    const engine::GameObject* window = host->engine().find("friends_win");
    if (!window || !window->active_in_hierarchy()) state.SkipWithError("the friends window is not open");
    record_frames("room, friends open, 100 ms round trip", std::move(frame_us));
}
BENCHMARK(BM_SignedInRoomWithFriendsOverSlowNetwork)->Iterations(1)->Unit(benchmark::kSecond);

// The other side of the race: a player of its own on the same slow way to the server, following the
// match flow by itself; stepped between the game's frames.
struct Rival {
    explicit Rival(const backend::Endpoint& server)
        : client(std::make_unique<backend::WebSocketTransport>(server), store),
          opponent(client, race_settings::dog_card) {
        settled(client, client.custom_sign_up("bench-rival", client.install_secret()));
        settled(client, client.create_nickname("Rival"));
        opponent.start();
    }
    backend::MemoryCredentialStore store;
    backend::Client client;
    backend::ScriptedOpponent opponent;
};

// The online dog race against the rival, its steps tapped at a player's pace, left and right in turn.
void BM_OnlineRaceOverSlowNetwork(benchmark::State& state) {
    SlowServer server;
    Folder game;
    auto host = returning_player(game.path, server.endpoint());
    Rival rival(server.endpoint());
    tap(*host, "pet_sports");
    tap(*host, "mult_dog");
    // Until the race is on, both sides find each other.
    for (int frame = 0; frame < 50 * 30 && !rival.opponent.started(); ++frame) {
        rival.opponent.step();
        run_paced(*host, 1.0 / engine::Clock::default_frames_per_second);
    }
    if (!rival.opponent.started()) {
        state.SkipWithError("the game and its rival were not matched");
        return;
    }
    run_paced(*host, 4);
    std::vector<double> frame_us;
    for (auto _ : state) {
        for (int frame = 0; frame < 50 * 30; ++frame) {
            rival.opponent.step();
            if (frame % 15 == 0) tap(*host, frame % 30 == 0 ? "left" : "right");
            run_paced(*host, 1.0 / engine::Clock::default_frames_per_second, &frame_us);
        }
    }
    record_frames("online race, 100 ms round trip", std::move(frame_us));
}
BENCHMARK(BM_OnlineRaceOverSlowNetwork)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace bench
