/*
 * Chooses the text once, at start; a later language change does not rewrite it.
 */
#include "core/language_trans.h"

#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

void language_trans::start() {
    if (auto* text = get_component<engine::Text>()) text->text = logo::language == "Korean" ? korea : eng;
}
