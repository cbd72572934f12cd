/*
 * Puts a Language component beside a Text on a new object, lets the engine step once and compares
 * the text the label then shows. The player's language is set before the object exists, and the
 * component's strings before the step that starts it.
 */
#include <string>

#include "core/Language.h"
#include "engine/ui/Text.h"
#include "service_fixture.h"

namespace {

class LanguageTextTest : public ServiceTest {
  protected:
    // The text an object shows once started, with a component set up by `setup`.
    template <class T, class Setup>
    std::string shown_text(const std::string& language, Setup setup) {
        // The language and the component's strings must be in place before the step, since
        // starting the component is what replaces "scene text".
        logo::language = language;
        engine::GameObject& object = engine.create_object("label_" + std::to_string(++made), &canvas);
        object.add_component<engine::Text>("scene text");
        setup(object.add_component<T>());
        engine.step();
        return object.get_component<engine::Text>()->text;
    }
    // Numbers the labels, so that each call in the same test creates an object with its own name.
    int made = 0;
};

}  // namespace

TEST_F(LanguageTextTest, LanguageShowsTheStringOfThePlayersLanguage) {
    const struct {
        const char* language;
        const char* japan;
        const char* shown;
    } cases[] = {
        {"Korean", "猫", "고양이"},   {"Japanese", "猫", "猫"},        {"Japanese", "", "cat\ntower"},
        {"Thai", "猫", "cat\ntower"}, {"English", "猫", "cat\ntower"}, {"korean", "猫", "cat\ntower"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown_text<Language>(c.language,
                                       [&](Language& l) {
                                           l.korea = "고양이";
                                           // The doubled backslash puts a backslash and an n into
                                           // the field, and the label must show a real line break
                                           // in their place.
                                           l.eng = "cat\\ntower";
                                           // A Thai string is given, yet the Thai player is
                                           // expected to read the English one.
                                           l.thailand = "แมว";
                                           l.japan = c.japan;
                                       }),
                  c.shown)
            << c.language;
    }
}
