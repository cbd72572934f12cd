#include "app/LocaleLanguage.h"

#include <cstdlib>
#include <string_view>

namespace app {

std::string language_of_locale(const char* lc_all, const char* lc_messages, const char* lang) {
    std::string_view locale;
    for (const char* value : {lc_all, lc_messages, lang}) {
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // The language code is what comes before the territory, the code set and the modifier: ko_KR.UTF-8.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code == "ko") return "Korean";
    if (code == "ja") return "Japanese";
    if (code == "th") return "Thai";
    return "English";
}

std::string locale_language() {
    return language_of_locale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace app
