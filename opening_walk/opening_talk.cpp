// The opening's dialogue: where its lines come from and how they are typed.
#include <pugixml.hpp>

#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/ui/Text.h"
#include "opening_walk/opening.h"
#include "opening_walk/opening_japanese_lines.h"

namespace {

// All the text inside an element, its markup left out.
std::string inner_text(const pugi::xml_node& node) {
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            text += inner_text(child);
        }
    }
    return text;
}

// Every element named `tag`, anywhere in the document, in document order.
std::vector<pugi::xml_node> elements_named(const pugi::xml_document& document, std::string_view tag) {
    std::vector<pugi::xml_node> found;
    for (pugi::xpath_node hit : document.select_nodes(("//" + std::string(tag)).c_str()))
        found.push_back(hit.node());
    return found;
}

// Bytes of the UTF-8 character that starts with `lead`.
size_t character_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void opening::GetData() {
    pugi::xml_document document;
    if (!document.load_string(talk_xml.c_str())) document.reset();
    std::array<std::vector<pugi::xml_node>, talk_item.size()> talk_list;
    for (size_t i = 0; i < talk_item.size(); ++i) talk_list[i] = elements_named(document, talk_item[i]);

    const bool dog_lines = logo::pet == "dog";
    const std::string language = logo::language;
    if (language == "Japanese") {
        const OpeningLines& lines = japanese_opening_lines(dog_lines);
        for (size_t i = 0; i < lines.employee.size(); ++i) talk_emp[i] = lines.employee[i];
        for (size_t i = 0; i < lines.player.size(); ++i) talk_me[i] = lines.player[i];
        return;
    }
    const bool korean = language == "Korean";
    // Slots of talk_item: the employee's tag, then the player's two slots further on.
    const size_t employee_slot = (dog_lines ? 0 : 4) + (korean ? 0 : 1);
    const auto& employee = talk_list[employee_slot];
    const auto& player = talk_list[employee_slot + 2];
    for (size_t i = 0; i < static_cast<size_t>(talk_num); ++i) {
        if (i < employee.size()) talk_emp[i] = inner_text(employee[i]);
        if (i < player.size()) talk_me[i] = inner_text(player[i]);
    }
}

engine::Routine opening::talk_ani(std::string str, engine::Text& txt) {
    txt.text = "";
    size_t p = 0;
    while (p < str.size()) {
        if (str[p] == '-' || click) {
            txt.text = str;
            break;
        }
        size_t length = character_length(static_cast<unsigned char>(str[p]));
        txt.text += str.substr(p, length);
        if (str[p] != '\n') play_sound(typing);
        co_await engine::seconds(0.1);
        p += length;
    }
    click = false;
}

engine::Routine opening::click_ani() {
    while (!click) co_await engine::seconds(0.1);
    if (fist_txt) fist_txt->text = "";
    click = false;
}
