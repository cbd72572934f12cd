#pragma once
// Consent on a desktop. When the settings say the player's region asks for
// consent and no answer is stored yet, the consent form shows; its answer is
// written as TCF values into the shared preferences: accepting grants every
// purpose and the configured vendors, declining grants nothing. Where no
// consent is asked for, only "IABTCF_gdprApplies" 0 is written. Ads may be
// requested once an answer is stored or when none is needed.
#include <string>

#include "engine/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/consent/Consent.h"
#include "platform/prefs/SharedPreferences.h"

namespace platform {

class LocalConsent : public Consent {
  public:
    LocalConsent(engine::Engine& engine, SharedPreferences& preferences, ConsentSettings settings,
                 std::string language)
        : engine_(engine),
          preferences_(preferences),
          settings_(std::move(settings)),
          language_(std::move(language)) {}

    void update_info(ConsentDone done) override;
    bool form_required() const override;
    void show_form_if_required(ConsentDone dismissed) override;
    bool can_request_ads() const override;

  private:
    bool answered() const;
    void record_answer(bool accepted);

    engine::Engine& engine_;
    SharedPreferences& preferences_;
    ConsentSettings settings_;
    std::string language_;
};

}  // namespace platform
