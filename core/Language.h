#pragma once
// Language: the text of a scene object that the code does not otherwise translate, in the player's
// language. It writes its own object's UI text when the object starts: korea for "Korean", japan for
// "Japanese" (eng when japan is empty), eng for every other language, Thai included. A backslash
// followed by the letter n in any of the strings becomes a line break.
#include <string>

#include "engine/object/Component.h"

class Language : public engine::Component {
  public:
    std::string korea;
    std::string eng;
    // Kept with the others; Thai players read eng.
    std::string thailand;
    std::string japan;

    void start() override;
};
