#pragma once
// UTF-8 as text from outside arrives: perhaps broken. Valid means no overlong forms, no surrogates and
// nothing above U+10FFFF. A repaired text keeps every valid sequence and puts U+FFFD, the replacement
// character, for each byte that starts none, so a stored or typed text can always be shown, sent and
// written as JSON.
#include <string>
#include <string_view>

namespace engine {

bool is_valid_utf8(std::string_view text);
std::string repaired_utf8(std::string_view text);

}  // namespace engine
