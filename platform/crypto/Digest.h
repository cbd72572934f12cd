#pragma once
// Message digests as lower-case hex text, through OpenSSL's EVP interface.
// Each throws std::runtime_error when the digest is not available.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

std::string md5_hex(std::string_view text);
// SHA-256 of the texts one after another (a salt and a secret, say).
std::string sha256_hex(std::string_view first, std::string_view second = {});
std::string to_hex(const unsigned char* bytes, size_t size);

}  // namespace platform
