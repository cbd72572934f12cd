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
// Compares two texts in time independent of where they differ.
bool same_secret(std::string_view a, std::string_view b);

}  // namespace backend
