#pragma once
// A UI text in its object's rectangle. The font is a face name that the
// renderer resolves ("basic" is the house face; "japanese" the face with
// kanji); scripts the face lacks are drawn with a face that has them.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlign {
    upper_left,
    upper_center,
    upper_right,
    middle_left,
    middle_center,
    middle_right,
    lower_left,
    lower_center,
    lower_right
};

class Text : public Graphic {
  public:
    Text() { raycast_target = false; }
    explicit Text(std::string t, int size = 48) : Text() {
        text = std::move(t);
        font_size = size;
    }

    std::string text;
    std::string font = "basic";
    int font_size = 48;
    bool bold = false;
    bool italic = false;
    TextAlign alignment = TextAlign::middle_center;
    bool wrap = true;
    float line_spacing = 1.0f;
    // A text cursor after the last letter, in the text's colour (a focused field's); shown even while the
    // text is empty.
    bool caret = false;

    void draw(DrawList& list) const override;
};

}  // namespace engine
