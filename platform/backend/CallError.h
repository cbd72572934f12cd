#pragma once
// Thrown by a service handler to answer with an error status code.
#include <stdexcept>
#include <string>

namespace backend {

class CallError : public std::runtime_error {
  public:
    CallError(std::string status_code, const std::string& message)
        : std::runtime_error(message), status_code_(std::move(status_code)) {}
    const std::string& status_code() const { return status_code_; }

  private:
    std::string status_code_;
};

}  // namespace backend
