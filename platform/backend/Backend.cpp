#include "platform/backend/Backend.h"

#include "platform/backend/InProcessTransport.h"
#include "platform/backend/net/WebSocketTransport.h"

namespace backend {

namespace {
Backend* running = nullptr;
}

ServiceSettings device_service_settings() {
    ServiceSettings settings;
    // The device's own service answers on the game's thread, at the drain, and its only passwords are
    // the install secrets its client keeps in the clear in the same folder: a slow hash there guards
    // nothing, and with a server's count of rounds each login held the room's first frames for
    // hundreds of milliseconds.
    settings.password_rounds = device_password_rounds;
    return settings;
}

Backend::Backend(const std::filesystem::path& data_folder, const Clock& clock,
                 const std::optional<Endpoint>& server, const LineWrap& wrap, const ServiceSettings& local)
    : credentials_(std::make_unique<FileCredentialStore>(data_folder, clock.today())) {
    auto reachable = [this] { return !network_ || network_->online(); };
    std::unique_ptr<Transport> transport;
    if (server) {
        transport = std::make_unique<WebSocketTransport>(*server, reachable);
    } else {
        service_ = std::make_unique<Service>(data_folder, clock, StoreChoice{}, local);
        transport = std::make_unique<InProcessTransport>(*service_, reachable);
    }
    if (wrap) transport = wrap(std::move(transport));
    client_ = std::make_unique<Client>(std::move(transport), *credentials_);
}

std::vector<engine::DatabaseRecovery> Backend::recoveries() const {
    std::vector<engine::DatabaseRecovery> found;
    if (service_ && service_->recovery()) found.push_back(*service_->recovery());
    if (credentials_->recovery()) found.push_back(*credentials_->recovery());
    return found;
}

Backend::~Backend() {
    if (running == this) running = nullptr;
}

Backend* current() { return running; }
void set_current(Backend* backend) { running = backend; }

}  // namespace backend
