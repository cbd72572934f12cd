#include "bench/backend_load/LoadRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/backend/Client.h"
#include "platform/backend/ScriptedOpponent.h"
#include "tests/support/Answered.h"

namespace backend::load {

namespace {
using steady = std::chrono::steady_clock;

std::string player_id(const std::string& run_name, int pair, int side) {
    return run_name + "-" + std::to_string(pair) + "-" + std::to_string(side);
}

// Through a platform's sign-in, which makes the account on first use: a password's hash would cost a
// quarter second of the server's time for each of hundreds of players.
Result sign_in(Client& client, const std::string& id) {
    return settled(client, client.authorize_federation("load-" + id, Provider::google));
}

// Two players matched with each other, driven by one thread.
class Pair {
  public:
    // Pairs start at different points of the round, so that their calls mix from the start.
    Pair(const TransportMaker& make_transport, const std::string& run_name, int pair)
        : name_(run_name + "-" + std::to_string(pair)), first_turn_(2 * pair) {
        for (int side = 0; side < 2; ++side) {
            auto& player = players_[side];
            player.client = std::make_unique<Client>(make_transport(), player.device);
            player.id = player_id(run_name, pair, side);
        }
    }

    // Signs both players up, gives them their rows and matches them; false when that fails.
    bool set_up(LoadStats& stats) {
        for (auto& player : players_) {
            Client& client = *player.client;
            const Result signed_up = sign_in(client, player.id);
            if (!signed_up.is_success()) return failed(stats, "sign up " + signed_up.status_code);
            player.row = settled(client, client.insert_row("save_data", {{"value", 0}})).row_in_date();
            std::string ranked = settled(client, client.insert_row("Ranking", {{"deco", 0}})).row_in_date();
            if (player.row.empty() || ranked.empty()) return failed(stats, "first rows");
            settled(client, client.update_my_leaderboard_score("load_board", "Ranking", ranked,
                                                               {{"deco", player.id.size()}}));
        }
        return matched() || failed(stats, "no match");
    }
    void run(steady::time_point until, int ack_fd, LoadStats& stats) {
        for (int turn = first_turn_; steady::now() < until; ++turn) {
            Player& player = players_[turn % 2];
            Player& other = players_[(turn + 1) % 2];
            // Each player's round of eight: a login, two saves, two leaderboard pages, three relays.
            switch ((turn / 2) % 8) {
                case 0:
                    timed(stats, "login", [&] {
                        // A session's login kept alive with its token. (A password login spends a
                        // quarter second of one core on the password hash by design, and a new
                        // token each time would fill the connection's few session places.)
                        const Result renewed = settled(*player.client, player.client->refresh_token());
                        // A refresh whose answer a killed server never sent spent the token all the
                        // same: the player signs in again, as the game does.
                        return renewed.status_code == "401" ? sign_in(*player.client, player.id) : renewed;
                    });
                    break;
                case 1:
                case 2:
                    timed(stats, "save", [&] {
                        const int value = player.saved + 1;
                        Result saved = settled(
                            *player.client,
                            player.client->update_row("save_data", player.row,
                                                      player.client->account_in_date(), {{"value", value}}));
                        if (saved.is_success()) acknowledge(ack_fd, player.row, player.saved = value);
                        return saved;
                    });
                    break;
                case 3:
                case 4:
                    timed(stats, "leaderboard", [&] {
                        return settled(*player.client, player.client->get_leaderboard("load_board", 10, 0));
                    });
                    break;
                default:
                    timed(stats, "relay", [&] {
                        if (relay(*player.opponent, *other.opponent)) return Result{true, "200", "", {}};
                        // A restarted server has no rooms: the two are matched again, and a relay that
                        // goes unheard counts as unanswered.
                        matched();
                        return Result{false, "408", "unheard", {}};
                    });
            }
        }
    }

  private:
    struct Player {
        MemoryCredentialStore device;
        std::unique_ptr<Client> client;
        std::unique_ptr<ScriptedOpponent> opponent;
        std::string id, row;
        int saved = 0;
    };

    // Both players through match-making into one room; false when that takes more than ten seconds.
    bool matched() {
        for (auto& player : players_) {
            if (!player.opponent)
                player.opponent = std::make_unique<ScriptedOpponent>(*player.client, "card-" + name_);
            player.opponent->start();
        }
        const auto in_room = [](const Player& player) {
            return player.opponent->started() && player.opponent->opponent_session();
        };
        const auto give_up = steady::now() + std::chrono::seconds(10);
        while (!(in_room(players_[0]) && in_room(players_[1])) && steady::now() < give_up) {
            for (auto& player : players_) player.opponent->step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return in_room(players_[0]) && in_room(players_[1]);
    }

    // One message there and its answer back, each within five seconds.
    bool relay(ScriptedOpponent& from, ScriptedOpponent& to) {
        const auto heard_within = [](ScriptedOpponent& side, size_t before) {
            const auto give_up = steady::now() + std::chrono::seconds(5);
            for (side.step(); side.heard().size() == before && steady::now() < give_up; side.step())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            return side.heard().size() > before;
        };
        const size_t heard = to.heard().size(), answered = from.heard().size();
        from.say("ping");
        if (!heard_within(to, heard)) return false;
        to.say("pong");
        return heard_within(from, answered);
    }

    static bool failed(LoadStats& stats, const std::string& what) {
        if (stats.failures++ == 0) stats.first_failure = what;
        return false;
    }

    // Times the call, asking again while it goes unanswered ("408": the line is down, the server killed
    // and not yet back), as the game's send queue does, for as long as a restart may take.
    template <typename Call>
    static void timed(LoadStats& stats, const char* kind, Call&& call) {
        const auto started = steady::now();
        Result result = call();
        if (result.status_code == "408") ++stats.asked_again;
        while (result.status_code == "408" && steady::now() - started < std::chrono::seconds(30)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            result = call();
        }
        auto spent = std::chrono::duration_cast<std::chrono::microseconds>(steady::now() - started).count();
        if (result.is_success())
            stats.latencies[kind].push_back(spent);
        else
            failed(stats, std::string(kind) + " " + result.status_code);
    }

    static void acknowledge(int ack_fd, const std::string& row, int value) {
        if (ack_fd < 0) return;
        std::string line = row + " " + std::to_string(value) + "\n";
        if (write(ack_fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
    }

    std::string name_;
    int first_turn_;
    Player players_[2];
};

int64_t percentile(const std::vector<int64_t>& sorted, double share) {
    if (sorted.empty()) return 0;
    auto at = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted[at];
}
}  // namespace

bool make_players(const LoadSettings& settings, const TransportMaker& make_transport) {
    MemoryCredentialStore device;
    Client client(make_transport(), device);
    for (int pair = 0; pair < std::max(1, settings.clients / 2); ++pair)
        for (int side = 0; side < 2; ++side)
            if (!sign_in(client, player_id(settings.run_name, pair, side)).is_success()) return false;
    return true;
}

LoadStats run_load(const LoadSettings& settings, const TransportMaker& make_transport, int ack_fd) {
    const int pairs = std::max(1, settings.clients / 2);
    std::vector<std::unique_ptr<Pair>> made;
    for (int p = 0; p < pairs; ++p)
        made.push_back(std::make_unique<Pair>(make_transport, settings.run_name, p));
    // The clock starts once every pair is set up: sign-ups are not part of the load.
    std::mutex starting;
    std::condition_variable start;
    int ready = 0;
    std::optional<steady::time_point> until;
    LoadStats total;
    std::mutex merging;
    std::vector<std::thread> running;
    for (auto& pair : made) {
        running.emplace_back([&, pair = pair.get()] {
            LoadStats own;
            bool set = pair->set_up(own);
            std::unique_lock lock(starting);
            ++ready;
            start.notify_all();
            start.wait(lock, [&] { return until.has_value(); });
            const steady::time_point end = *until;
            lock.unlock();
            if (set) pair->run(end, ack_fd, own);
            std::lock_guard held(merging);
            if (total.first_failure.empty()) total.first_failure = own.first_failure;
            total.failures += own.failures;
            total.asked_again += own.asked_again;
            for (auto& [kind, spent] : own.latencies)
                total.latencies[kind].insert(total.latencies[kind].end(), spent.begin(), spent.end());
        });
    }
    steady::time_point started;
    {
        std::unique_lock lock(starting);
        start.wait(lock, [&] { return ready == pairs; });
        started = steady::now();
        until = started +
                std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(settings.seconds));
        start.notify_all();
    }
    for (auto& thread : running) thread.join();
    total.seconds = std::chrono::duration<double>(steady::now() - started).count();
    return total;
}

std::string report(const LoadStats& stats) {
    std::string text;
    int64_t calls = 0;
    char line[256];
    for (auto [kind, spent] : stats.latencies) {
        std::sort(spent.begin(), spent.end());
        calls += static_cast<int64_t>(spent.size());
        auto ms = [&](double share) { return static_cast<double>(percentile(spent, share)) / 1000.0; };
        std::snprintf(line, sizeof line,
                      "%-12s %8zu calls %9.1f/s  p50 %7.2f ms  p90 %7.2f ms  p99 %7.2f ms  max %8.2f ms\n",
                      kind.c_str(), spent.size(), static_cast<double>(spent.size()) / stats.seconds, ms(0.5),
                      ms(0.9), ms(0.99), ms(1.0));
        text += line;
    }
    std::snprintf(line, sizeof line, "%-12s %8lld calls %9.1f/s  failures %lld in %.1f s, %lld asked again\n",
                  "all", static_cast<long long>(calls), static_cast<double>(calls) / stats.seconds,
                  static_cast<long long>(stats.failures), stats.seconds,
                  static_cast<long long>(stats.asked_again));
    text += line;
    if (stats.failures > 0) text += "first failure: " + stats.first_failure + "\n";
    return text;
}

}  // namespace backend::load
