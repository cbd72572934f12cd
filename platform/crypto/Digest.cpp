#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <initializer_list>
#include <stdexcept>

namespace platform {

namespace {

std::string digest_hex(const EVP_MD* kind, const char* name, std::initializer_list<std::string_view> parts) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    bool ok = context && EVP_DigestInit_ex(context, kind, nullptr) == 1;
    for (std::string_view part : parts) ok = ok && EVP_DigestUpdate(context, part.data(), part.size()) == 1;
    ok = ok && EVP_DigestFinal_ex(context, digest, &length) == 1;
    EVP_MD_CTX_free(context);
    if (!ok) throw std::runtime_error(std::string(name) + " is not available");
    return to_hex(digest, length);
}

}  // namespace

std::string to_hex(const unsigned char* bytes, size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0f]);
    }
    return text;
}

std::string md5_hex(std::string_view text) { return digest_hex(EVP_md5(), "MD5", {text}); }

std::string sha256_hex(std::string_view first, std::string_view second) {
    return digest_hex(EVP_sha256(), "SHA-256", {first, second});
}

}  // namespace platform
