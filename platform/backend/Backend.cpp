#include "platform/backend/Backend.h"

#include "platform/backend/InProcessTransport.h"

namespace backend {

namespace {
Backend* running = nullptr;
}

Backend::Backend(const std::filesystem::path& data_folder, const Clock& clock)
    : credentials_(std::make_unique<FileCredentialStore>(data_folder)),
      service_(std::make_unique<Service>(data_folder, clock)),
      client_(std::make_unique<Client>(
          std::make_unique<InProcessTransport>(*service_, [this] { return !network_ || network_->online(); }),
          *credentials_)) {}

Backend::~Backend() {
    if (running == this) running = nullptr;
}

Backend* current() { return running; }
void set_current(Backend* backend) { running = backend; }

}  // namespace backend
