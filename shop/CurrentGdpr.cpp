/*
 * Copies the stored consent values into static fields and answers the ads' questions from those
 * copies. SetData fills and logs the fields; the two Can methods call read_once first, so they
 * work without an earlier SetData. They then pass the strings to the Has methods, which work on
 * their arguments alone. Anything missing or too short counts as not granted.
 */
#include "shop/CurrentGdpr.h"

#include "engine/core/Log.h"
#include "platform/Services.h"
#include "platform/consent/TcfKeys.h"

void CurrentGdpr::SetData() {
    read_ = true;
    platform::SharedPreferences* preferences =
        platform::has_services() ? platform::services().shared_preferences.get() : nullptr;
    auto text = [&](const char* key) {
        return preferences ? preferences->get_string(key, "") : std::string();
    };
    // Only a stored 1 turns this on; a missing key or absent preferences leave it false.
    _isGdprOn = preferences && preferences->get_int(platform::tcf::gdpr_applies, 0) == 1;
    _purposeConsent = text(platform::tcf::purpose_consents);
    _vendorConsent = text(platform::tcf::vendor_consents);
    _vendorLi = text(platform::tcf::vendor_legitimate_interests);
    _purposeLi = text(platform::tcf::purpose_legitimate_interests);
    _partnerConsent = text(platform::tcf::additional_consent);
    engine::log(std::string("consent gdpr ") + (_isGdprOn ? "1" : "0"));
    engine::log("consent purposes " + _purposeConsent);
    engine::log("consent vendors " + _vendorConsent);
    engine::log("consent vendor interests " + _vendorLi);
    engine::log("consent purpose interests " + _purposeLi);
    engine::log("consent partners " + _partnerConsent);
}

void CurrentGdpr::read_once() {
    if (!read_) SetData();
}

// Positions count from 1, so the lower bound must be tested before index - 1 is used. For "101",
// index 3 is granted, index 2 is not, and index 4 lies past the end and is refused.
bool CurrentGdpr::HasAttribute(std::string_view input, int index) {
    return index >= 1 && input.size() >= static_cast<size_t>(index) &&
           input[static_cast<size_t>(index) - 1] == '1';
}

bool CurrentGdpr::HasConsentFor(std::initializer_list<int> purposes, std::string_view purposeConsent,
                                bool hasVendorConsent) {
    if (!hasVendorConsent) return false;
    for (int p : purposes) {
        if (!HasAttribute(purposeConsent, p)) return false;
    }
    return true;
}

bool CurrentGdpr::HasConsentOrLegitimateInterestFor(std::initializer_list<int> purposes,
                                                    std::string_view purposeConsent,
                                                    std::string_view purposeLI, bool hasVendorConsent,
                                                    bool hasVendorLI) {
    // Each purpose may rest on a different basis. With consent "0100000" and interest "0000001",
    // purpose 2 passes by consent and 7 by interest, provided the vendor has both flags; one
    // purpose with neither refuses the whole list.
    for (int p : purposes) {
        const bool by_interest = hasVendorLI && HasAttribute(purposeLI, p);
        const bool by_consent = hasVendorConsent && HasAttribute(purposeConsent, p);
        if (!by_interest && !by_consent) return false;
    }
    return true;
}

bool CurrentGdpr::CanAdShow() {
    read_once();
    // Whether GDPR applies is not considered here, so a caller has to combine this with _isGdprOn.
    return HasConsentOrLegitimateInterestFor({2, 7, 9, 10}, _purposeConsent, _purposeLi,
                                             HasAttribute(_vendorConsent, ads_vendor),
                                             HasAttribute(_vendorLi, ads_vendor));
}

bool CurrentGdpr::CanShowPersonalizedAds() {
    read_once();
    // Legitimate interest does not count for these three purposes, and CanAdShow must hold as
    // well.
    return HasConsentFor({1, 3, 4}, _purposeConsent, HasAttribute(_vendorConsent, ads_vendor)) && CanAdShow();
}
