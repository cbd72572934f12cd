/*
 * Prepares the four strings when the object starts, then writes one of them into the Text
 * component beside it, if there is one.
 */
#include "core/Language.h"

#include <utility>

#include "core/in_language.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

namespace {

void break_lines(std::string& text) {
    std::string broken;
    broken.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length check keeps a lone backslash at the end as it is.
        const bool escape = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        broken += escape ? '\n' : text[i];
        // Skips the letter n, so two characters become one.
        if (escape) ++i;
    }
    text = std::move(broken);
}

}  // namespace

void Language::start() {
    for (std::string* s : {&korea, &eng, &thailand, &japan}) break_lines(*s);
    auto* text = get_component<engine::Text>();
    if (!text) return;
    // Thai players read the English string: the Thai one is never shown.
    text->text = std::string(in_language(korea, japan, eng));
}
