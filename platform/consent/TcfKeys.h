#pragma once
// The shared-preference keys of the consent framework (TCF version 2).
// The purpose and vendor values are strings of the digits 0 and 1, character n
// (from 1) standing for purpose or vendor n.
namespace platform::tcf {

inline constexpr const char* gdpr_applies = "IABTCF_gdprApplies";  // whole number, 1 when it applies
inline constexpr const char* purpose_consents = "IABTCF_PurposeConsents";
inline constexpr const char* purpose_legitimate_interests = "IABTCF_PurposeLegitimateInterests";
inline constexpr const char* vendor_consents = "IABTCF_VendorConsents";
inline constexpr const char* vendor_legitimate_interests = "IABTCF_VendorLegitimateInterests";
inline constexpr const char* additional_consent = "IABTCF_AddtlConsent";

}  // namespace platform::tcf
