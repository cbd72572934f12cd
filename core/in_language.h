#pragma once
// The one way the game picks a text by language: the Korean text for "Korean", the Japanese one for
// "Japanese" and the Thai one for "Thai" where the text has one (not empty), and otherwise the English
// text, which every other language reads.
#include <string_view>

std::string_view for_language(std::string_view language, std::string_view korean, std::string_view japanese,
                              std::string_view english, std::string_view thai = {});

// in_language: the same for the player's language (logo::language).
std::string_view in_language(std::string_view korean, std::string_view japanese, std::string_view english,
                             std::string_view thai = {});
