#include "platform/backend/Backend.h"

#include "platform/backend/InProcessTransport.h"
#include "platform/backend/net/WebSocketTransport.h"

namespace backend {

namespace {
Backend* running = nullptr;
}

Backend::Backend(const std::filesystem::path& data_folder, const Clock& clock,
                 const std::optional<Endpoint>& server, const LineWrap& wrap)
    : credentials_(std::make_unique<FileCredentialStore>(data_folder, clock.today())) {
    auto reachable = [this] { return !network_ || network_->online(); };
    std::unique_ptr<Transport> transport;
    if (server) {
        transport = std::make_unique<WebSocketTransport>(*server, reachable);
    } else {
        service_ = std::make_unique<Service>(data_folder, clock);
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
