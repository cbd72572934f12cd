/*
 * Holds the key and salts as compile-time constants and hands them out by view and by reference,
 * so callers share one static copy.
 */
#include "core/profile_secrets.h"

namespace profile_secrets {

namespace {
constexpr std::string_view the_private_key = "Rk7hB2aNb4Mn6JeV8hZi";
constexpr std::array<std::string_view, 5> the_salts = {"Xp8Dq2Lw", "g5TnR7cV", "M3zKe9Ya", "w6HbF1uQ",
                                                       "J2sPx4Nd"};
}  // namespace

std::string_view private_key() { return the_private_key; }

const std::array<std::string_view, 5>& salts() { return the_salts; }

}  // namespace profile_secrets
