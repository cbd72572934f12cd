#pragma once
// The game's one connection to its backend: the local service on the data
// folder and a client talking to it, or, given a server's endpoint, a client
// talking to that server over the network (the credentials stay in the data
// folder either way). Game code reaches the running one through
// backend::current(); the app sets it up, tests make their own.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/backend/Client.h"
#include "platform/backend/Clock.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/Service.h"
#include "platform/backend/net/Endpoint.h"
#include "platform/network/Reachability.h"

namespace backend {

// The device's own service (no server given): as any service, but its password hashes take
// device_password_rounds rounds.
inline constexpr int device_password_rounds = 1000;
ServiceSettings device_service_settings();

class Backend {
  public:
    // What the client's line passes through on its way (a test's slow or silent network); none: the line.
    using LineWrap = std::function<std::unique_ptr<Transport>(std::unique_ptr<Transport>)>;

    // local: how the embedded service is run when no server is given (the game hands in its catalog's
    // decoration bound, which this layer cannot read).
    Backend(const std::filesystem::path& data_folder, const Clock& clock,
            const std::optional<Endpoint>& server = std::nullopt, const LineWrap& wrap = {},
            const ServiceSettings& local = device_service_settings());
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    Service& service() { return *service_; }
    // The embedded service; null when the backend is a server, which keeps its own boards and clock.
    Service* local_service() { return service_.get(); }
    Client& client() { return *client_; }
    // The damaged files among backend.sqlite (when local) and backend_client.sqlite that were recovered on
    // opening.
    std::vector<engine::DatabaseRecovery> recoveries() const;
    // The device's connection state: while it is offline the client's calls go unanswered ("408").
    // Until set, the service is always reachable.
    void set_reachability(const platform::Reachability* network) { network_ = network; }

  private:
    const platform::Reachability* network_ = nullptr;
    std::unique_ptr<FileCredentialStore> credentials_;
    std::unique_ptr<Service> service_;
    std::unique_ptr<Client> client_;
};

// The running game's backend; null when there is none (callers skip the call).
Backend* current();
void set_current(Backend* backend);

}  // namespace backend
