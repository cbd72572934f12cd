/*
 * Decides from the settings and one stored key whether to ask, and turns the answer into TCF
 * strings. update_info settles the case where no consent is needed; otherwise
 * show_form_if_required opens the form and its answer goes through record_answer. Both queries
 * look the key up afresh, so they change as soon as an answer is written.
 */
#include "platform/consent/LocalConsent.h"

#include <algorithm>
#include <exception>

#include "platform/consent/ConsentForm.h"
#include "platform/consent/TcfKeys.h"

namespace platform {

namespace {

constexpr int purpose_count = 11;
// Purposes 2 and 7 to 11 may rest on legitimate interest; 1 and 3 to 6 need consent.
constexpr const char* legitimate_interest_purposes = "01000011111";
// No further ad technology providers beyond the TCF vendors.
constexpr const char* no_additional_providers = "2~~dv.";

// Vendors 2 and 5 give "01001" when granted and "00000" when not; an empty list gives an empty
// string.
std::string vendor_bits(const std::vector<int>& vendors, bool granted) {
    int length = vendors.empty() ? 0 : *std::max_element(vendors.begin(), vendors.end());
    std::string bits(static_cast<size_t>(length), '0');
    if (granted) {
        for (int vendor : vendors) bits[static_cast<size_t>(vendor - 1)] = '1';
    }
    return bits;
}

// Only the step runs inside the try: callers invoke their callback with the result, so an
// exception from the callback is not reported as a failed write.
std::optional<std::string> error_of(const std::function<void()>& step) {
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string("consent not recorded: ") + e.what();
    }
}

}  // namespace

// Tests presence, not value, so a decline counts as an answer too.
bool LocalConsent::answered() const { return preferences_.has(tcf::purpose_consents); }

void LocalConsent::update_info(ConsentDone done) {
    if (settings_.required) {
        done(std::nullopt);
        return;
    }
    done(error_of([&] { preferences_.set_int(tcf::gdpr_applies, 0); }));
}

bool LocalConsent::form_required() const { return settings_.required && !answered(); }

bool LocalConsent::can_request_ads() const { return !settings_.required || answered(); }

void LocalConsent::show_form_if_required(ConsentDone dismissed) {
    if (!form_required()) {
        dismissed(std::nullopt);
        return;
    }
    // The callback keeps this, so the object must outlive the open form.
    ConsentForm::show(engine_, language_, [this, dismissed = std::move(dismissed)](bool accepted) {
        dismissed(error_of([&] { record_answer(accepted); }));
    });
}

// If an earlier write throws, the purpose consents stay unwritten and a first-time player is asked
// again.
void LocalConsent::record_answer(bool accepted) {
    preferences_.set_int(tcf::gdpr_applies, 1);
    preferences_.set_string(tcf::purpose_legitimate_interests,
                            accepted ? legitimate_interest_purposes : std::string(purpose_count, '0'));
    preferences_.set_string(tcf::vendor_consents, vendor_bits(settings_.vendors, accepted));
    preferences_.set_string(tcf::vendor_legitimate_interests, vendor_bits(settings_.vendors, accepted));
    preferences_.set_string(tcf::additional_consent, no_additional_providers);
    // Last: its presence is what marks the question as answered.
    preferences_.set_string(tcf::purpose_consents, std::string(purpose_count, accepted ? '1' : '0'));
}

}  // namespace platform
