#pragma once
// language_trans: the two-language twin of Language. When its object starts it writes its own
// object's UI text: korea for "Korean", eng for every other language, with no line-break replacement.
#include <string>

#include "engine/object/Component.h"

class language_trans : public engine::Component {
  public:
    std::string korea;
    std::string eng;
    // Kept with the others; never shown.
    std::string ios_korea;
    std::string ios_eng;

    void start() override;
};
