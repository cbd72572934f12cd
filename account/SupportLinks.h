#pragma once
// The settings' support links: the support mail, filled in with what the operators need to answer it, and
// the coupon page of the backend, which takes the player's UID so that a redeemed coupon arrives as
// coupon mail. The addresses and pages are the game settings' (platform::game_settings()).
#include <string>

namespace support_links {

// URL-encodes UTF-8 text for a mail link: spaces become "%20", not "+", so mail programs show them.
std::string EscapeURL(const std::string& text);
// The "mailto:" link of the support mail.
std::string support_mail(const std::string& language, const std::string& device_model,
                         const std::string& version, const std::string& nickname);
// The coupon page for a UID, in Korean or English.
std::string coupon_link(const std::string& language, const std::string& uid);

}  // namespace support_links
