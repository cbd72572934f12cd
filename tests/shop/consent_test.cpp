// What the recorded consent allows: ads at all (purposes 2, 7, 9, 10 by consent or legitimate interest
// with the ads vendor's consent or interest), and personalised ads (also purposes 1, 3, 4 by consent).
#include <gtest/gtest.h>

#include <string>

#include "platform/FakeServices.h"
#include "platform/consent/TcfKeys.h"
#include "shop/CurrentGdpr.h"

namespace {

// Builds a string of `count` digits whose first `upto` are 1, so granted(3, 2) gives 110. An
// `upto` of 0 means all of them, and it must not exceed `count`, because the loop writes by index
// without a check.
std::string granted(int count, int upto = 0) {
    std::string bits(static_cast<size_t>(count), '0');
    for (int i = 0; i < (upto ? upto : count); ++i) bits[static_cast<size_t>(i)] = '1';
    return bits;
}

// A vendor string with only the ads vendor's digit set, `length` digits long.
std::string vendor_only(int length) {
    std::string bits(static_cast<size_t>(length), '0');
    // Vendor numbers start at 1 and string positions at 0, hence the minus one. A string too short
    // to reach the vendor stays all zeros.
    if (length >= CurrentGdpr::ads_vendor) bits[CurrentGdpr::ads_vendor - 1] = '1';
    return bits;
}

}  // namespace

TEST(CurrentGdpr, AnswersFromTheRecordedValues) {
    namespace tcf = platform::tcf;
    struct Case {
        const char* what;
        int applies;
        std::string purposes, purpose_interests, vendors, vendor_interests;
        bool ads, personalised;
    };
    // Digit n of a purpose string stands for purpose n, so 1111111101 withholds only purpose 9.
    // Legitimate interest alone is enough for ads but not for personalised ones, which need
    // consent for purposes 1, 3 and 4.
    const std::vector<Case> cases{
        {"nothing recorded", -1, "", "", "", "", false, false},
        {"everything granted", 1, granted(10), "", vendor_only(800), "", true, true},
        {"by legitimate interest only", 1, "", granted(10), "", vendor_only(800), true, false},
        {"a vendor string too short", 1, granted(10), "", granted(754), "", false, false},
        {"purpose 9 missing", 1, "1111111101", "", vendor_only(800), "", false, false},
    };
    for (const Case& c : cases) {
        // Fresh services for each case keep one case's keys from showing up in the next.
        platform::FakeServices fakes;
        platform::UseServices use(fakes.services);
        platform::SharedPreferences& prefs = *fakes.shared_preferences;
        // A value of -1 leaves the key unwritten, which differs from storing 0; empty strings
        // below are left out in the same way.
        if (c.applies >= 0) prefs.set_int(tcf::gdpr_applies, c.applies);
        if (!c.purposes.empty()) prefs.set_string(tcf::purpose_consents, c.purposes);
        if (!c.purpose_interests.empty())
            prefs.set_string(tcf::purpose_legitimate_interests, c.purpose_interests);
        if (!c.vendors.empty()) prefs.set_string(tcf::vendor_consents, c.vendors);
        if (!c.vendor_interests.empty())
            prefs.set_string(tcf::vendor_legitimate_interests, c.vendor_interests);
        CurrentGdpr::SetData();
        EXPECT_EQ(CurrentGdpr::_isGdprOn, c.applies == 1) << c.what;
        EXPECT_EQ(CurrentGdpr::CanAdShow(), c.ads) << c.what;
        EXPECT_EQ(CurrentGdpr::CanShowPersonalizedAds(), c.personalised) << c.what;
    }
}
