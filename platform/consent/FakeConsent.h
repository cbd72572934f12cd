#pragma once
// The consent service for tests: every answer scripted. on_form runs when the
// form would show, so a test can write the TCF values an answer leaves.
#include "platform/consent/Consent.h"

namespace platform {

class FakeConsent : public Consent {
  public:
    std::optional<std::string> update_error;
    std::optional<std::string> form_error;
    bool required = false;
    bool ads_allowed = true;
    std::function<void()> on_form;

    void update_info(ConsentDone done) override {
        ++updates_;
        done(update_error);
    }
    bool form_required() const override { return required; }
    void show_form_if_required(ConsentDone dismissed) override;
    bool can_request_ads() const override { return ads_allowed; }

    int update_count() const { return updates_; }
    int form_count() const { return forms_; }

  private:
    int updates_ = 0;
    int forms_ = 0;
};

}  // namespace platform
