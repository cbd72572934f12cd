#pragma once
// The desktop's sign-in window: a panel over the current scene ("sign_in_window") that asks for the
// account name to sign in with, in the player's language, with a field ("sign_in_name") and two
// buttons, "sign_in_ok" and "sign_in_cancel". OK with an empty name does nothing; either answer
// closes the window. It belongs to the scene it opened over: a scene change closes it unanswered,
// together with whoever asked.
#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace platform {

class SignInWindow : public engine::Component {
  public:
    static constexpr const char* object_name = "sign_in_window";
    static constexpr const char* name_field = "sign_in_name";
    static constexpr const char* ok_name = "sign_in_ok";
    static constexpr const char* cancel_name = "sign_in_cancel";

    // provider: "google" or "apple"; language: the system language's English name (unknown ones get
    // English). answered gets the trimmed account name, or nothing when the player cancels.
    static void show(engine::Engine& engine, const std::string& provider, const std::string& language,
                     std::function<void(std::optional<std::string> account_name)> answered);

  private:
    void answer(std::optional<std::string> account_name);
    std::function<void(std::optional<std::string>)> answered_;
};

}  // namespace platform
