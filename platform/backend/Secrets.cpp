/*
 * Makes random tokens, hashes secrets with a salt and checks passwords against what was stored.
 * password_hash writes its round count into the text and check_password reads it back from there,
 * so a hash stays checkable after the default count changes. When OpenSSL reports a failure, the
 * functions throw instead of returning an unusable value.
 */
#include "platform/backend/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/core/WholeNumber.h"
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

namespace {

constexpr std::string_view password_form = "pbkdf2-sha256$";
// Beyond this a stored count is damage, not a setting: checking it would hold the service for minutes.
constexpr int64_t most_rounds = 10'000'000;

std::string pbkdf2_hex(std::string_view salt, std::string_view password, int rounds) {
    std::array<unsigned char, 32> key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          rounds, EVP_sha256(), static_cast<int>(key.size()), key.data()) != 1)
        throw std::runtime_error("password hashing failed");
    return platform::to_hex(key.data(), key.size());
}

}  // namespace

std::string password_hash(std::string_view salt, std::string_view password, int rounds) {
    return std::string(password_form) + std::to_string(rounds) + "$" + pbkdf2_hex(salt, password, rounds);
}

PasswordCheck check_password(std::string_view salt, std::string_view password, std::string_view stored,
                             int rounds) {
    // Without the prefix the text is taken as the single salted hash. outdated is true here even
    // for a wrong password, so a caller must look at matches before it writes a new hash.
    if (!stored.starts_with(password_form)) return {same_secret(salted_hash(salt, password), stored), true};
    std::string_view rest = stored.substr(password_form.size());
    const size_t dollar = rest.find('$');
    // Both flags stay false: a damaged text neither matches nor asks to be rewritten.
    if (dollar == std::string_view::npos) return {};
    // The upper bound also keeps the count within an int for the cast below.
    auto stored_rounds = engine::parse_whole_number(rest.substr(0, dollar), 1, most_rounds);
    if (!stored_rounds) return {};
    const int count = static_cast<int>(*stored_rounds);
    // Hashes with the stored count, not with rounds: for "100000$ab..." the dollar is at 6, the
    // digest starts at 7, and with rounds at 600000 a right password gives matches and outdated
    // both true.
    return {same_secret(pbkdf2_hex(salt, password, count), rest.substr(dollar + 1)), count != rounds};
}

bool same_secret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend
