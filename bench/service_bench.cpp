// The backend service beside the bare libraries it stands on, each pair measured in the same run with the
// machine's load average printed beside it: signed-in reads through the server against a bare Beast
// server that answers each frame at once (the same client, lines and threads); a save through the
// service against a bare SQLite save of the same row (and a bare PostgreSQL one when
// FENLOWE_BENCH_POSTGRES names a server); and a leaderboard page of a board of 100,000 players.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/strand.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pqxx/pqxx>
#include <random>
#include <thread>
#include <vector>

#include "Goals.h"
#include "platform/backend/Client.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/Service.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/backend/net/Beast.h"
#include "platform/backend/net/Protocol.h"
#include "platform/backend/net/Server.h"
#include "platform/backend/net/WebSocketTransport.h"
#include "tests/support/Answered.h"

namespace {

using Steady = std::chrono::steady_clock;
using namespace backend::net;

// A fixed start for every ManualClock here, so the service's time moves only when a benchmark
// advances it.
constexpr int64_t start_time = 1741608000;
constexpr int network_threads = 2;
constexpr int reading_lines = 8;

// Reads the first field of /proc/loadavg, the one-minute average. Where the file can't be opened
// the extraction fails and the result stays 0.
double load_average() {
    std::ifstream file("/proc/loadavg");
    double one_minute = 0;
    file >> one_minute;
    return one_minute;
}

// Called after the runs it names, because a one-minute average looks back over the time just
// spent.
void record_load(const std::string& during) {
    bench::record({"load average during " + during, load_average(), "", "reported", true});
}

// Takes its own copy, so sorting leaves the caller's samples in order. An even count gives the
// upper of the two middle values, not their mean: 300 samples give index 150, the 151st smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Only picks a name; the folder itself is made by whoever uses the path. The random suffix keeps
// runs apart, and the destructor removes everything beneath the path, so whatever holds files open
// there must be declared after the TempFolder and thus be destroyed first.
struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("fenlowe-service-bench-" + std::to_string(std::random_device()()));
    ~TempFolder() { std::filesystem::remove_all(path); }
};

// The baseline: Beast's WebSocket on Asio, answering each call frame with an empty answer at once.
class BareAnswerServer {
  public:
    BareAnswerServer()
        : context_(network_threads), acceptor_(context_, {asio::ip::make_address("127.0.0.1"), 0}) {
        // The first accept is queued before the threads start: run() returns as soon as a context
        // has no work, and the threads would end at once.
        accept();
        for (int i = 0; i < network_threads; ++i) threads_.emplace_back([this] { context_.run(); });
    }
    // Stopping makes run() return in each thread without waiting for open connections. The joins
    // must come before the members go, since the threads use the context and the acceptor.
    ~BareAnswerServer() {
        context_.stop();
        for (auto& thread : threads_) thread.join();
    }
    // The acceptor binds port 0, so the system picks a free port and this is the way to learn
    // which.
    uint16_t port() const { return acceptor_.local_endpoint().port(); }

  private:
    // One connection, kept alive by the shared pointer its pending handler holds. A failed accept,
    // read or write starts no further operation, so the last pointer goes and the socket closes.
    // Reading and writing take turns, which is why one buffer and one answer are enough.
    struct Line : std::enable_shared_from_this<Line> {
        explicit Line(tcp::socket&& socket) : ws(std::move(socket)) {}
        void start() {
            // Without this, small frames could be held back to be sent together, and the delay
            // would be measured as server time.
            beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true));
            ws.async_accept([self = shared_from_this()](beast::error_code failed) {
                if (!failed) self->read();
            });
        }
        void read() {
            ws.async_read(buffer, [self = shared_from_this()](beast::error_code failed, size_t) {
                if (failed) return;
                const auto data = self->buffer.cdata();
                const auto decoded = backend::wire::decode(
                    std::string_view(static_cast<const char*>(data.data()), data.size()));
                // async_read appends to the buffer, so a frame left in it would be decoded again
                // together with the next one.
                self->buffer.consume(self->buffer.size());
                // A frame without an id is answered with id 0. The bytes go into a member because
                // asio::buffer only points at them and they must last until the write has
                // finished.
                self->answer = backend::wire::encode(
                    backend::wire::answer_frame(decoded.frame.value("id", int64_t{0}), backend::Reply{}));
                self->ws.binary(true);
                // The next read starts only once this write is done, so the answer is not replaced
                // while it is being sent.
                self->ws.async_write(asio::buffer(self->answer), [self](beast::error_code written, size_t) {
                    if (!written) self->read();
                });
            });
        }
        websocket::stream<beast::tcp_stream> ws;
        beast::flat_buffer buffer;
        backend::wire::Bytes answer;
    };
    void accept() {
        // Each connection gets a strand of its own: two threads run the context, but the handlers
        // of one Line never run at the same time.
        acceptor_.async_accept(asio::make_strand(context_),
                               [this](beast::error_code failed, tcp::socket socket) {
                                   if (!failed) std::make_shared<Line>(std::move(socket))->start();
                                   // Accepts again after a failure too, so one bad connection does
                                   // not stop the listening.
                                   accept();
                               });
    }

    asio::io_context context_;
    tcp::acceptor acceptor_;
    std::vector<std::thread> threads_;
};

// Calls a second of `lines` clients, each on its own thread and line, making `call` for a fixed time.
template <typename MakeCall>
double calls_a_second(int lines, double seconds, const MakeCall& make_call) {
    // make_call runs here, one line after another on the calling thread and before the clock
    // starts. It may therefore fill plain vectors without a lock, and its set-up, such as signing
    // up, is not counted.
    std::vector<std::function<bool()>> calls;
    for (int line = 0; line < lines; ++line) calls.push_back(make_call(line));
    std::atomic<int64_t> made = 0;
    std::atomic<bool> failed = false;
    // One deadline shared by all the threads. It is tested before each call, so a call begun just
    // in time is finished and counted though it ends a little late.
    const auto until = Steady::now() + std::chrono::duration<double>(seconds);
    std::vector<std::thread> running;
    for (auto& call : calls)
        running.emplace_back([&] {
            // Counted locally and added once at the end, so that the threads do not contend for
            // the shared counter on each call.
            int64_t mine = 0;
            while (Steady::now() < until) {
                if (!call()) failed = true;
                ++mine;
            }
            made += mine;
        });
    for (auto& thread : running) thread.join();
    // A single failed call turns the whole rate into 0, so errors answered quickly can't pass for
    // speed. Otherwise 50,000 calls in 2.0 seconds give 25,000 a second.
    return failed ? 0 : static_cast<double>(made) / seconds;
}

void BM_SignedInReadsAgainstABareBeastServer(benchmark::State& state) {
    for (auto _ : state) {
        BareAnswerServer bare;
        const backend::Endpoint bare_at{"127.0.0.1", bare.port()};
        // Declared after the server, so the clients are destroyed before it stops.
        std::vector<std::unique_ptr<backend::WebSocketTransport>> bare_lines;
        const double bare_rate = calls_a_second(reading_lines, 2.0, [&](int) {
            bare_lines.push_back(std::make_unique<backend::WebSocketTransport>(bare_at));
            // The raw pointer stays good while the vector grows, since growing moves the
            // unique_ptr and not the transport it owns.
            auto* line = bare_lines.back().get();
            return std::function<bool()>([line] {
                return answered(*line, {"get_user_info", nlohmann::json::object(), "t"}).answered;
            });
        });

        TempFolder folder;
        backend::ManualClock clock(start_time);
        backend::ServiceSettings settings;
        settings.faults_changed_elsewhere = false;
        backend::Service service(folder.path, clock, {}, settings);
        backend::ServerGate gate(service, "bench");
        backend::ServerSettings served;
        // Port 0 again: the port really taken is read from server.port() after start().
        served.port = 0;
        served.threads = network_threads;
        served.max_per_address = served.max_connections;
        backend::Server server(gate, served);
        server.start();
        const backend::Endpoint at{"127.0.0.1", server.port()};
        // Declared before the players, so that each credential store outlives the client it is
        // given to.
        std::vector<std::unique_ptr<backend::MemoryCredentialStore>> devices;
        std::vector<std::unique_ptr<backend::Client>> players;
        const double served_rate = calls_a_second(reading_lines, 2.0, [&](int line) {
            devices.push_back(std::make_unique<backend::MemoryCredentialStore>());
            players.push_back(std::make_unique<backend::Client>(
                std::make_unique<backend::WebSocketTransport>(at), *devices.back()));
            auto* player = players.back().get();
            // Each line signs up as its own player, reader-0 to reader-7, before the timed part
            // begins.
            settled(*player,
                    player->custom_sign_up("reader-" + std::to_string(line), player->install_secret()));
            return std::function<bool()>(
                [player] { return settled(*player, player->get_user_info()).is_success(); });
        });
        record_load("the signed-in reads");
        state.counters["bare_calls_per_s"] = bare_rate;
        state.counters["served_calls_per_s"] = served_rate;
        bench::record({"bare Beast server, calls a second", bare_rate, "/s", "reported", true});
        bench::record({"signed-in reads served, calls a second", served_rate, "/s", "reported", true});
        // A failed read makes served_rate 0; the ratio then becomes 1e9, far beyond the 4 it is
        // recorded against, instead of a division by zero. With 40,000 bare and 20,000 served
        // calls it is 2.
        bench::record_against("bare Beast server over served reads",
                              served_rate > 0 ? bare_rate / served_rate : 1e9, "x", 4);
    }
}
// One iteration is enough, as the body does its own timing and spends two seconds on each server.
BENCHMARK(BM_SignedInReadsAgainstABareBeastServer)->Unit(benchmark::kSecond)->Iterations(1);

constexpr int saves = 300;

// Median microseconds of `saves` runs of the save.
template <typename Save>
double median_save_us(const Save& save) {
    std::vector<double> spent;
    // Counts from 1, so each save writes a value that differs from the one before it, the inserted
    // 0 included.
    for (int n = 1; n <= saves; ++n) {
        const auto start = Steady::now();
        save(n);
        spent.push_back(std::chrono::duration<double, std::micro>(Steady::now() - start).count());
    }
    return median(spent);
}

// The player's save through the service, in process, on the given store.
double service_save_us(const std::filesystem::path& folder, const backend::StoreChoice& store) {
    backend::ManualClock clock(start_time);
    backend::ServiceSettings settings;
    settings.faults_changed_elsewhere = false;
    backend::Service service(folder, clock, store, settings);
    backend::MemoryCredentialStore device;
    backend::Client player(std::make_unique<backend::InProcessTransport>(service), device);
    settled(player, player.custom_sign_up("saver", player.install_secret()));
    const std::string row = settled(player, player.insert_row("save_data", {{"value", 0}})).row_in_date();
    return median_save_us([&](int n) {
        clock.advance(1);  // a save a second, within the quota
        settled(player, player.update_row("save_data", row, player.account_in_date(), {{"value", n}}));
    });
}

void BM_SaveAgainstABareSqliteSave(benchmark::State& state) {
    for (auto _ : state) {
        TempFolder bare_folder;
        // SQLite creates a missing file but not a missing folder.
        std::filesystem::create_directories(bare_folder.path);
        double bare_us = 0;
        {
            backend::SqliteDatabase bare(bare_folder.path / "bare.sqlite", "2025-03-10");
            bare.execute_script("CREATE TABLE rows (in_date TEXT PRIMARY KEY, columns TEXT NOT NULL)");
            bare.prepare("INSERT INTO rows VALUES ('row', '{}')").run();
            bare_us = median_save_us([&](int n) {
                // One transaction for each save, so each pays for its own commit.
                bare.in_transaction([&] {
                    bare.prepare("UPDATE rows SET columns = ? WHERE in_date = 'row'")
                        .bind("{\"value\":{\"N\":\"" + std::to_string(n) + "\"}}")
                        .run();
                });
            });
        }
        TempFolder folder;
        const double served_us = service_save_us(folder.path, {});
        record_load("the SQLite saves");
        bench::record({"bare SQLite save, median", bare_us, "us", "reported", true});
        bench::record({"service save on SQLite, median", served_us, "us", "reported", true});
        bench::record_against("service save over a bare SQLite save", served_us / bare_us, "x", 3);
    }
}
BENCHMARK(BM_SaveAgainstABareSqliteSave)->Unit(benchmark::kSecond)->Iterations(1);

void BM_SaveAgainstABarePostgresSave(benchmark::State& state) {
    const char* server = std::getenv("FENLOWE_BENCH_POSTGRES");
    if (!server || !*server) {
        // After a skip the library runs the loop below zero times, so no connection is tried.
        state.SkipWithError("FENLOWE_BENCH_POSTGRES names no PostgreSQL server");
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state) {
        // A random name keeps this run's tables apart from whatever else the server holds.
        const std::string schema = "bench_" + std::to_string(std::random_device()());
        pqxx::connection bare(server);
        {
            // A connection takes one transaction at a time, so this one must end with its block
            // before the saves begin. Without the commit its destructor would roll the schema
            // back.
            pqxx::work setup(bare);
            setup.exec("CREATE SCHEMA " + bare.quote_name(schema));
            setup.exec("CREATE TABLE " + bare.quote_name(schema) +
                       ".rows (in_date TEXT PRIMARY KEY, columns TEXT NOT NULL)");
            setup.exec("INSERT INTO " + bare.quote_name(schema) + ".rows VALUES ('row', '{}')");
            setup.commit();
        }
        // A schema name can't be a bound parameter, so it is quoted into the text once; the saved
        // value is passed as $1.
        const std::string update =
            "UPDATE " + bare.quote_name(schema) + ".rows SET columns = $1 WHERE in_date = 'row'";
        const double bare_us = median_save_us([&](int n) {
            pqxx::work save(bare);
            save.exec_params(update, "{\"value\":{\"N\":\"" + std::to_string(n) + "\"}}");
            save.commit();
        });
        TempFolder folder;
        backend::StoreChoice store;
        store.postgres = server;
        // The service gets a second schema, so bench_42 goes with bench_42_service, and both are
        // dropped below.
        store.schema = schema + "_service";
        const double served_us = service_save_us(folder.path, store);
        {
            // A nontransaction runs each statement at once and needs no commit. The service has
            // already been destroyed, so it no longer uses the schema being dropped.
            pqxx::nontransaction drop(bare);
            drop.exec("DROP SCHEMA " + bare.quote_name(schema) + " CASCADE");
            drop.exec("DROP SCHEMA " + bare.quote_name(store.schema) + " CASCADE");
        }
        record_load("the PostgreSQL saves");
        bench::record({"bare PostgreSQL save, median", bare_us, "us", "reported", true});
        bench::record({"service save on PostgreSQL, median", served_us, "us", "reported", true});
        bench::record_against("service save over a bare PostgreSQL save", served_us / bare_us, "x", 3);
    }
}
BENCHMARK(BM_SaveAgainstABarePostgresSave)->Unit(benchmark::kSecond)->Iterations(1);

void BM_LeaderboardPageOf100000Players(benchmark::State& state) {
    constexpr int players = 100000;
    for (auto _ : state) {
        TempFolder folder;
        backend::ManualClock clock(start_time);
        { backend::Service made(folder.path, clock); }  // the schema
        {
            // Straight into the file in one transaction: a hundred thousand sign-ups would take an hour.
            backend::SqliteDatabase file(folder.path / "backend.sqlite", "2025-03-10");
            file.in_transaction([&] {
                file.prepare("INSERT INTO boards VALUES ('deco_board', 'Ranking', 'deco')").run();
                for (int p = 0; p < players; ++p) {
                    // The same key goes into both tables and ties each score to its account.
                    const std::string key = "player-" + std::to_string(p);
                    file.prepare(
                            "INSERT INTO accounts (in_date, seq, uid, nickname, created_at) VALUES (?, ?, ?, "
                            "?, 0)")
                        .bind(key)
                        .bind(p)
                        .bind("UID" + std::to_string(p))
                        .bind("N" + std::to_string(p))
                        .run();
                    // 7919 shares no factor with 5000, so the scores run through all of 0 to 4999
                    // and each is held by exactly 20 players: the board is full of ties. Player 1
                    // gets 2919, player 2 gets 838. The largest product, 99,999 times 7919, still
                    // fits an int.
                    file.prepare("INSERT INTO scores VALUES ('deco_board', ?, ?, ?)")
                        .bind(key)
                        .bind(static_cast<double>((p * 7919) % 5000))
                        .bind(p)
                        .run();
                }
            });
        }
        // Opened only after the block above has closed its own connection to the file.
        backend::Service service(folder.path, clock);
        backend::MemoryCredentialStore device;
        backend::Client viewer(std::make_unique<backend::InProcessTransport>(service), device);
        settled(viewer, viewer.custom_sign_up("viewer", viewer.install_secret()));
        std::vector<double> first_page, last_page;
        for (int round = 0; round < 200; ++round) {
            // With pages of 6, offset 54 skips nine pages and lands on the tenth. The two pages
            // take turns within each round, so a change in the machine's load touches both alike.
            for (auto [offset, spent] : {std::pair{0, &first_page}, std::pair{54, &last_page}}) {
                const auto start = Steady::now();
                if (settled(viewer, viewer.get_leaderboard("deco_board", 6, offset)).rows().size() != 6)
                    state.SkipWithError("a page came back short");
                spent->push_back(std::chrono::duration<double, std::micro>(Steady::now() - start).count());
            }
        }
        record_load("the leaderboard pages");
        // The samples are in microseconds and the record in milliseconds: a median of 850 is
        // recorded as 0.85.
        bench::record_against("leaderboard page of 100,000 players, median", median(first_page) / 1000, "ms",
                              1);
        bench::record_against("its tenth page, median", median(last_page) / 1000, "ms", 1);
    }
}
BENCHMARK(BM_LeaderboardPageOf100000Players)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
