#pragma once
// Permissions for tests: each one granted or not as the test sets it, and
// what a request answers (by default it changes nothing). Requests are recorded.
#include <map>
#include <string>
#include <vector>

#include "platform/permissions/Permissions.h"

namespace platform {

class FakePermissions : public Permissions {
  public:
    void set_granted(std::string_view permission, bool granted) {
        granted_[std::string(permission)] = granted;
    }
    // What the player answers to later requests of this permission.
    void answer_requests(std::string_view permission, bool grant) {
        answers_[std::string(permission)] = grant;
    }

    bool granted(std::string_view permission) const override;
    void request(std::string_view permission) override;

    const std::vector<std::string>& requests() const { return requests_; }

  private:
    std::map<std::string, bool, std::less<>> granted_;
    std::map<std::string, bool, std::less<>> answers_;
    std::vector<std::string> requests_;
};

}  // namespace platform
