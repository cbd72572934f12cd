#include "platform/backend/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

#include "platform/crypto/Digest.h"

namespace backend {

std::string random_hex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("no secure random bytes available");
    return platform::to_hex(buffer.data(), buffer.size());
}

std::string salted_hash(std::string_view salt, std::string_view secret) {
    return platform::sha256_hex(salt, secret);
}

bool same_secret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend
