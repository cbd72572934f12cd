#include "platform/backend/PostgresBus.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <pqxx/pqxx>

#include "engine/core/Log.h"

namespace backend {

namespace {
// A short name of the schema that fits the store's 63-byte names: the group's channels and its servers'
// connection names begin with it, so two groups on one database never hear each other.
std::string group_of(const std::string& schema) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : schema) hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// A payload is text without NUL: the message's CBOR in hex, well inside the store's 8000 bytes for
// the largest (a relay message of 1 KiB).
std::string to_payload(int64_t from, const std::string& topic, const nlohmann::json& message) {
    static const char* digits = "0123456789abcdef";
    const std::vector<uint8_t> bytes =
        nlohmann::json::to_cbor(nlohmann::json{{"f", from}, {"t", topic}, {"m", message}});
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::optional<nlohmann::json> from_payload(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    const auto nibble = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    for (size_t at = 0; at < text.size(); at += 2) {
        const int high = nibble(text[at]), low = nibble(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    nlohmann::json decoded = nlohmann::json::from_cbor(bytes, true, false);
    if (!decoded.is_object() || !decoded.contains("t") || !decoded["t"].is_string() ||
        !decoded.contains("m") || !decoded.contains("f") || !decoded["f"].is_number_integer())
        return std::nullopt;
    return decoded;
}
}  // namespace

// How long a message is kept for a server that lost its listening connection, and how far before the loss
// one listening again looks (a message sent in a transaction is written before it commits).
constexpr double kept_seconds = 60;
constexpr double looked_back_seconds = 5;
// A message heard is remembered at least as long as one listening again looks back.
constexpr auto heard_remembered = std::chrono::seconds(10);

// The listening connection and its two channels.
class PostgresBus::Listening {
  public:
    class Channel : public pqxx::notification_receiver {
      public:
        Channel(pqxx::connection& connection, const std::string& name, PostgresBus& bus)
            : notification_receiver(connection, name), bus_(bus) {}
        void operator()(const std::string& payload, int) override {
            // "SEQUENCE:MESSAGE"
            const size_t colon = payload.find(':');
            int64_t sequence = 0;
            if (colon == std::string::npos ||
                std::from_chars(payload.data(), payload.data() + colon, sequence).ptr !=
                    payload.data() + colon) {
                engine::log("backend bus: a notification without its number was dropped");
                return;
            }
            bus_.hear(sequence, payload.substr(colon + 1));
        }

      private:
        PostgresBus& bus_;
    };

    Listening(PostgresBus& bus, const std::string& name) : connection(bus.store_.postgres) {
        // Set before the channels listen, as the group tells this server's life by it.
        connection.set_variable("application_name", connection.quote(name));
        everyone = std::make_unique<Channel>(connection, bus.channel(0), bus);
        mine = std::make_unique<Channel>(connection, bus.channel(bus.number_), bus);
    }

    pqxx::connection connection;
    std::unique_ptr<Channel> everyone, mine;
};

PostgresBus::PostgresBus(const StoreChoice& store, ServiceDatabase& database)
    : store_(store), database_(database), group_(group_of(store.schema)) {
    try {
        pqxx::connection numbering(store_.postgres);
        pqxx::nontransaction once(numbering);
        once.exec("CREATE SEQUENCE IF NOT EXISTS " + numbering.quote_name(store_.schema) + ".server_numbers");
        number_ =
            once.exec("SELECT nextval(" + numbering.quote(store_.schema + ".server_numbers") + ")")[0][0]
                .as<int64_t>();
        // Listening first: a server of the group is never without its connection for longer than a
        // reconnection.
        listening_ = std::make_unique<Listening>(*this, name_of(number_));
        once.exec_params("INSERT INTO " + table("group_servers") + " (number) VALUES ($1)", number_);
    } catch (const pqxx::failure& refused) {
        throw DatabaseError(std::string("the store's bus: ") + refused.what());
    }
}

PostgresBus::~PostgresBus() { stop(); }

std::string PostgresBus::channel(int64_t server) const {
    return "fenlowe_" + group_ + "_" + (server == 0 ? std::string("all") : std::to_string(server));
}

std::string PostgresBus::name_of(int64_t server) const {
    return "fenlowe-" + group_ + "-" + std::to_string(server);
}

std::string PostgresBus::table(const std::string& name) const {
    return listening_->connection.quote_name(store_.schema) + "." + name;
}

void PostgresBus::start() {
    thread_ = std::thread([this] { listen(); });
}

void PostgresBus::stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void PostgresBus::listen() {
    auto next_upkeep = Clock::now();
    while (!stopping_) {
        try {
            if (!listening_) listen_again();
            listening_->connection.await_notification(0, 100'000);
        } catch (const std::exception& lost) {
            engine::log(std::string("backend bus: listening again after: ") + lost.what());
            if (!lost_at_) lost_at_ = Clock::now();
            listening_.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            continue;
        }
        while (!heard_lately_.empty() && heard_lately_.front().first < Clock::now() - heard_remembered) {
            heard_.erase(heard_lately_.front().second);
            heard_lately_.pop_front();
        }
        if (Clock::now() < next_upkeep) continue;
        next_upkeep = Clock::now() + std::chrono::milliseconds(250);
        try {
            auto held = database_.lease();
            database_.db()
                .prepare(
                    "DELETE FROM bus_messages WHERE sent_at < clock_timestamp() - make_interval(secs => ?)")
                .bind(kept_seconds)
                .run();
            keep_up();
        } catch (const std::exception& failed) {
            engine::log(std::string("backend bus: the group's upkeep failed: ") + failed.what());
        }
    }
    listening_.reset();
}

void PostgresBus::listen_again() {
    listening_ = std::make_unique<Listening>(*this, name_of(number_));
    pqxx::result missed;
    {
        pqxx::nontransaction read(listening_->connection);
        // The others may have taken this server for gone meanwhile, and let go of its lines' sessions.
        if (read.exec_params(
                    "INSERT INTO " + table("group_servers") + " (number) VALUES ($1) ON CONFLICT DO NOTHING",
                    number_)
                .affected_rows() > 0)
            engine::log("backend bus: the group took this server for gone while it was not listening");
        const double since_lost =
            lost_at_ ? std::chrono::duration<double>(Clock::now() - *lost_at_).count() : 0;
        missed = read.exec_params("SELECT seq, payload FROM " + table("bus_messages") +
                                      " WHERE sent_at > clock_timestamp() - make_interval(secs => $1) AND "
                                      "to_server IN (0, $2) AND from_server <> $2 ORDER BY seq",
                                  std::min(kept_seconds, since_lost + looked_back_seconds), number_);
    }
    lost_at_.reset();
    // Before any notification that came meanwhile, which the store holds until the next wait.
    for (const auto& row : missed) hear(row[0].as<int64_t>(), row[1].as<std::string>());
}

void PostgresBus::hear(int64_t sequence, const std::string& payload) {
    if (!heard_.insert(sequence).second) return;
    heard_lately_.emplace_back(Clock::now(), sequence);
    try {
        // What this server sent to all, it has handed to itself already.
        auto message = from_payload(payload);
        if (message && (*message)["f"] != number_) deliver((*message)["t"], (*message)["m"]);
    } catch (const std::exception& broken) {
        engine::log(std::string("backend bus: a message failed: ") + broken.what());
    }
}

bool PostgresBus::alive(int64_t server) {
    if (server == number_) return true;
    auto look = database_.db().prepare("SELECT 1 FROM pg_stat_activity WHERE application_name = ?");
    look.bind(name_of(server));
    return look.step();
}

std::vector<int64_t> PostgresBus::gone() {
    auto absent = database_.db().prepare(
        "SELECT number FROM group_servers WHERE number <> ? AND NOT EXISTS "
        "(SELECT 1 FROM pg_stat_activity WHERE application_name = ? || number)");
    absent.bind(number_).bind("fenlowe-" + group_ + "-");
    const auto now = Clock::now();
    std::map<int64_t, Clock::time_point> absent_since;
    std::vector<int64_t> gone;
    while (absent.step()) {
        const int64_t server = absent.integer(0);
        const auto seen = absent_since_.find(server);
        const auto since = seen == absent_since_.end() ? now : seen->second;
        absent_since[server] = since;
        if (now - since >= absence_allowed) gone.push_back(server);
    }
    absent_since_ = std::move(absent_since);
    return gone;
}

void PostgresBus::forget(int64_t server) {
    database_.db().prepare("DELETE FROM group_servers WHERE number = ?").bind(server).run();
}

void PostgresBus::send(int64_t to, const std::string& topic, const nlohmann::json& message) {
    database_.db()
        .prepare(
            "WITH sent AS (INSERT INTO bus_messages (to_server, from_server, payload) VALUES (?, ?, ?) "
            "RETURNING seq, payload) SELECT pg_notify(?, seq || ':' || payload) FROM sent")
        .bind(to)
        .bind(number_)
        .bind(to_payload(number_, topic, message))
        .bind(channel(to))
        .step();
}

void PostgresBus::to_others(const std::string& topic, const nlohmann::json& message) {
    send(0, topic, message);
}

void PostgresBus::to_another(int64_t server, const std::string& topic, const nlohmann::json& message) {
    send(server, topic, message);
}

}  // namespace backend
