#pragma once
// The consent form: a panel over the game ("consent_form", kept across scene
// loads) with a short question in the player's language and two buttons,
// "consent_accept" and "consent_decline". It goes away once answered.
#include <functional>
#include <string>

#include "engine/Engine.h"

namespace platform {

class ConsentForm : public engine::Component {
  public:
    static constexpr const char* object_name = "consent_form";
    static constexpr const char* accept_name = "consent_accept";
    static constexpr const char* decline_name = "consent_decline";

    // language: the system language's English name; unknown ones get English.
    static void show(engine::Engine& engine, const std::string& language,
                     std::function<void(bool accepted)> answered);

  private:
    void answer(bool accepted);
    std::function<void(bool)> answered_;
};

}  // namespace platform
