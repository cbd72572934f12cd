#include "platform/backend/PostgresBus.h"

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

// The listening connection and its two channels.
class PostgresBus::Listening {
  public:
    class Channel : public pqxx::notification_receiver {
      public:
        Channel(pqxx::connection& connection, const std::string& name, PostgresBus& bus)
            : notification_receiver(connection, name), bus_(bus) {}
        void operator()(const std::string& payload, int) override {
            try {
                // What this server sent to all, it has handed to itself already.
                auto message = from_payload(payload);
                if (message && (*message)["f"] != bus_.number_)
                    bus_.deliver((*message)["t"], (*message)["m"]);
            } catch (const std::exception& broken) {
                engine::log(std::string("backend bus: a message failed: ") + broken.what());
            }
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
        listening_ = std::make_unique<Listening>(*this, name_of(number_));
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

void PostgresBus::start() {
    thread_ = std::thread([this] { listen(); });
}

void PostgresBus::stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void PostgresBus::listen() {
    using clock = std::chrono::steady_clock;
    auto next_upkeep = clock::now();
    while (!stopping_) {
        try {
            if (!listening_) listening_ = std::make_unique<Listening>(*this, name_of(number_));
            listening_->connection.await_notification(0, 100'000);
            if (clock::now() >= next_upkeep) {
                next_upkeep = clock::now() + std::chrono::milliseconds(250);
                auto held = database_.lease();
                keep_up();
            }
        } catch (const std::exception& lost) {
            // The store restarted or dropped the line: what was sent meanwhile is not heard, and the
            // group sees this server gone until it listens again.
            engine::log(std::string("backend bus: listening again after: ") + lost.what());
            listening_.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    listening_.reset();
}

bool PostgresBus::alive(int64_t server) {
    if (server == number_) return true;
    auto look = database_.db().prepare("SELECT 1 FROM pg_stat_activity WHERE application_name = ?");
    look.bind(name_of(server));
    return look.step();
}

void PostgresBus::send(const std::string& channel, const std::string& topic, const nlohmann::json& message) {
    database_.db()
        .prepare("SELECT pg_notify(?, ?)")
        .bind(channel)
        .bind(to_payload(number_, topic, message))
        .step();
}

void PostgresBus::to_others(const std::string& topic, const nlohmann::json& message) {
    send(channel(0), topic, message);
}

void PostgresBus::to_another(int64_t server, const std::string& topic, const nlohmann::json& message) {
    send(channel(server), topic, message);
}

}  // namespace backend
