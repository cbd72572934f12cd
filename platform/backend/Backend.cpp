#include "platform/backend/Backend.h"

#include "platform/backend/InProcessTransport.h"

namespace backend {

namespace {
Backend* running = nullptr;
}

Backend::Backend(const std::filesystem::path& data_folder, const Clock& clock)
    : credentials_(std::make_unique<FileCredentialStore>(data_folder, clock.today())),
      service_(std::make_unique<Service>(data_folder, clock)),
      client_(std::make_unique<Client>(
          std::make_unique<InProcessTransport>(*service_, [this] { return !network_ || network_->online(); }),
          *credentials_)) {}

std::vector<engine::DatabaseRecovery> Backend::recoveries() const {
    std::vector<engine::DatabaseRecovery> found;
    for (const auto* recovery : {&service_->recovery(), &credentials_->recovery()}) {
        if (*recovery) found.push_back(**recovery);
    }
    return found;
}

Backend::~Backend() {
    if (running == this) running = nullptr;
}

Backend* current() { return running; }
void set_current(Backend* backend) { running = backend; }

}  // namespace backend
