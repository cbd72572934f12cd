/*
 * Chooses among the texts passed in and returns a view of one, not a copy, so the caller's text
 * must outlive the result.
 */
#include "core/in_language.h"

#include <string>

#include "core/logo.h"

std::string_view for_language(std::string_view language, std::string_view korean, std::string_view japanese,
                              std::string_view english, std::string_view thai) {
    if (language == "Korean" && !korean.empty()) return korean;
    if (language == "Japanese" && !japanese.empty()) return japanese;
    if (language == "Thai" && !thai.empty()) return thai;
    // English is returned even when it is empty; nothing stands behind it.
    return english;
}

std::string_view in_language(std::string_view korean, std::string_view japanese, std::string_view english,
                             std::string_view thai) {
    return for_language(std::string_view(logo::language), korean, japanese, english, thai);
}
