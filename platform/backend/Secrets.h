#pragma once
// Secrets of the service and the client: random tokens from the operating
// system's secure generator, and salted hashes so that no password or token
// is stored in the clear.
#include <string>
#include <string_view>

namespace backend {

// hex text of `bytes` random bytes.
std::string random_hex(size_t bytes);
// hex SHA-256 of salt + secret.
std::string salted_hash(std::string_view salt, std::string_view secret);
// Passwords are stored as "pbkdf2-sha256$ROUNDS$HEX": PBKDF2-HMAC-SHA256 of the password with the salt,
// ROUNDS rounds, 32 bytes. Databases written before that hold the single salted SHA-256 (salted_hash).
inline constexpr int password_rounds = 600'000;
std::string password_hash(std::string_view salt, std::string_view password, int rounds = password_rounds);

struct PasswordCheck {
    bool matches = false;
    // The stored hash is of the older form or of another count of rounds than the store's: write it
    // again now that the password is known.
    bool outdated = false;
};
// Checks a password against a stored hash of either form, for a store that hashes with `rounds`; a stored
// text of neither form matches nothing.
PasswordCheck check_password(std::string_view salt, std::string_view password, std::string_view stored,
                             int rounds = password_rounds);

// Compares two texts in time independent of where they differ.
bool same_secret(std::string_view a, std::string_view b);

}  // namespace backend
