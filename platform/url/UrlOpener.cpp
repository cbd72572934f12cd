/*
 * Accepts a link by its scheme first, then by scanning every byte of it.
 */
#include "platform/url/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

bool starts_with_scheme(std::string_view url, std::string_view scheme) {
    // std::equal reads as many characters of url as the scheme has, so a shorter url must stop
    // here.
    if (url.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(), [](char s, char u) {
        return s == static_cast<char>(std::tolower(static_cast<unsigned char>(u)));
    });
}

}  // namespace

bool is_openable_url(std::string_view url) {
    constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "mailto:"};
    auto scheme =
        std::find_if(schemes.begin(), schemes.end(), [&](auto s) { return starts_with_scheme(url, s); });
    if (scheme == schemes.end() || url.size() == scheme->size()) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so that bytes of 0x80 and above don't compare as negative and get refused.
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace platform
