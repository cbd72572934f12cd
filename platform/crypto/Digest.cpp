#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <initializer_list>
#include <stdexcept>

namespace platform {

namespace {

// One context per digest kind and thread, kept for the life of the thread: creating a context and
// looking the digest up again for every call cost more than the digest of a short text.
class DigestContext {
  public:
    explicit DigestContext(const char* name)
        : name_(name), kind_(EVP_MD_fetch(nullptr, name, nullptr)), context_(EVP_MD_CTX_new()) {}
    ~DigestContext() {
        EVP_MD_CTX_free(context_);
        EVP_MD_free(kind_);
    }
    DigestContext(const DigestContext&) = delete;
    DigestContext& operator=(const DigestContext&) = delete;

    std::string hex(std::initializer_list<std::string_view> parts) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        bool ok = kind_ && context_ && EVP_DigestInit_ex2(context_, kind_, nullptr) == 1;
        for (std::string_view part : parts)
            ok = ok && EVP_DigestUpdate(context_, part.data(), part.size()) == 1;
        ok = ok && EVP_DigestFinal_ex(context_, digest, &length) == 1;
        if (!ok) throw std::runtime_error(std::string(name_) + " is not available");
        return to_hex(digest, length);
    }

  private:
    const char* name_;
    EVP_MD* kind_;
    EVP_MD_CTX* context_;
};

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

std::string md5_hex(std::string_view text) {
    thread_local DigestContext md5("MD5");
    return md5.hex({text});
}

std::string sha256_hex(std::string_view first, std::string_view second) {
    thread_local DigestContext sha256("SHA-256");
    return sha256.hex({first, second});
}

}  // namespace platform
