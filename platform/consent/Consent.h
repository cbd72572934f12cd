#pragma once
// The consent service: finds out whether the player must be asked for consent
// to ads, asks with its form when so, records the answer as TCF values in the
// shared preferences, and says whether ads may be requested. Callbacks run on
// the main thread and carry an error text when something went wrong.
#include <functional>
#include <optional>
#include <string>

namespace platform {

using ConsentDone = std::function<void(const std::optional<std::string>& error)>;

class Consent {
  public:
    virtual ~Consent() = default;
    virtual void update_info(ConsentDone done) = 0;
    virtual bool form_required() const = 0;
    // Shows the form when it is required; dismissed runs once it is answered (at once when not required).
    virtual void show_form_if_required(ConsentDone dismissed) = 0;
    virtual bool can_request_ads() const = 0;
};

}  // namespace platform
