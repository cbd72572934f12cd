#pragma once
// The private key and the five salts that make the profile's integrity tags this program's own. They are
// settings, not code: every install and every version must keep them unchanged, or every stored profile
// value reads as its default.
#include <array>
#include <string_view>

namespace profile_secrets {

// 20 letters and digits.
std::string_view private_key();
// 8 letters and digits each.
const std::array<std::string_view, 5>& salts();

}  // namespace profile_secrets
