#pragma once
// What the nickname window accepts before it asks the backend: no white space at either end, not empty,
// and no "GM" in any letter case anywhere (the staff's nicknames begin with it). And the country an
// account is registered in, which follows the game's language rather than the device's region.
#include <string>

namespace nickname_rule {

inline constexpr int refused_spaces = 26;
inline constexpr int refused_staff = 49;
inline constexpr int refused_taken = 27;

// 0 when the text may be asked for, else the number of the message that refuses it.
int refusal(const std::string& text);
// The ruby price of a rename.
inline constexpr int rename_price = 30;
// The backend's country name for logo::language.
std::string country_of(const std::string& language);

}  // namespace nickname_rule
