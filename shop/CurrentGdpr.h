#pragma once
// CurrentGdpr: the consent the player gave, as the consent service recorded it in the platform's shared
// preferences (the TCF values, version 2), and the two questions the ads ask of it: may ads be shown at
// all, and may they be personalised. The values are read once per process, at first use; SetData reads
// them again.
//
// The purpose and vendor values are strings of the digits 0 and 1, character n (from 1) standing for
// purpose or vendor n. The vendor asked about is the ads network's, vendor 755 of the vendor list.
#include <initializer_list>
#include <string>
#include <string_view>

class CurrentGdpr {
  public:
    static constexpr int ads_vendor = 755;

    static inline bool _isGdprOn = false;
    static inline std::string _purposeConsent;
    static inline std::string _vendorConsent;
    static inline std::string _vendorLi;
    static inline std::string _purposeLi;
    static inline std::string _partnerConsent;

    // Reads (and logs) the six values; missing ones read as 0 or "".
    static void SetData();

    static bool HasAttribute(std::string_view input, int index);
    static bool HasConsentFor(std::initializer_list<int> purposes, std::string_view purposeConsent,
                              bool hasVendorConsent);
    static bool HasConsentOrLegitimateInterestFor(std::initializer_list<int> purposes,
                                                  std::string_view purposeConsent, std::string_view purposeLI,
                                                  bool hasVendorConsent, bool hasVendorLI);
    // Purposes 2, 7, 9 and 10, each by consent or by legitimate interest.
    static bool CanAdShow();
    // That, and purposes 1, 3 and 4 by consent.
    static bool CanShowPersonalizedAds();

  private:
    static void read_once();
    static inline bool read_ = false;
};
