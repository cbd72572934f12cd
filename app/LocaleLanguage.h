#pragma once
// The game's language on a desktop, from the locale the player runs it under: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides, as for any program's messages. Its language code
// "ko" gives Korean, "ja" Japanese, "th" Thai; any other, or none, English.
#include <string>

namespace app {

std::string language_of_locale(const char* lc_all, const char* lc_messages, const char* lang);
// The same from this process's environment.
std::string locale_language();

}  // namespace app
