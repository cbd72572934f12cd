#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "render_scene.h"

namespace {

test::Frame text_frame(const std::string& text, const std::string& font,
                       engine::TextAlign align = engine::TextAlign::middle_center) {
    engine::Engine e;
    auto& t = test::add_text(e, "label", text, {0, 0}, {800, 400}, 64, font);
    t.alignment = align;
    return test::render(e);
}

}  // namespace

TEST(RenderText, EveryScriptIsDrawnWithRealGlyphs) {
    // Two strings of one script and length: a face without those letters
    // would draw the same boxes for both, or nothing at all.
    struct Case {
        const char* script;
        const char* font;
        const char* one;
        const char* other;
    } cases[] = {
        {"Korean", "basic", "안녕하세요", "고양이강아"},
        {"Japanese", "japanese", "こんにちは漢字", "ありがとう日本"},
        {"kanji in the house face", "basic", "漢字", "日本"},
        {"Thai", "basic", "สวัสดีครับ", "ขอบคุณมาก"},
        {"English", "basic", "Hello", "World"},
    };
    for (const auto& c : cases) {
        test::Frame one = text_frame(c.one, c.font), other = text_frame(c.other, c.font);
        EXPECT_GT(test::ink(one).pixels, 300) << c.script;
        EXPECT_GT(test::ink(other).pixels, 300) << c.script;
        EXPECT_NE(one, other) << c.script;
    }
}

TEST(RenderText, WrapsInsideItsRectangle) {
    engine::Engine e;
    test::add_text(e, "story", "Bori and Nabi play in the garden every sunny afternoon", {0, 0}, {400, 800},
                   48);
    test::Ink ink = test::ink(test::render(e));
    // 400 canvas units are 200 pixels here; 48-unit lines are about 24.
    EXPECT_GE(ink.min_x, 170);
    EXPECT_LE(ink.max_x, 370);
    EXPECT_GT(ink.max_y - ink.min_y, 3 * 24);
}

TEST(RenderText, StylesAndLineSpacingShowInTheGlyphs) {
    auto ink_of = [](auto style) {
        engine::Engine e;
        auto& t = test::add_text(e, "label", "Bori\nNabi", {0, 0}, {800, 600}, 64);
        style(t);
        return test::ink(test::render(e));
    };
    test::Ink plain = ink_of([](engine::Text&) {});
    test::Ink bold = ink_of([](engine::Text& t) { t.bold = true; });
    test::Ink italic = ink_of([](engine::Text& t) { t.italic = true; });
    test::Ink spaced = ink_of([](engine::Text& t) { t.line_spacing = 2; });
    EXPECT_GT(bold.pixels, plain.pixels * 11 / 10);
    EXPECT_NE(italic.max_x - italic.min_x, plain.max_x - plain.min_x);
    EXPECT_GT(spaced.max_y - spaced.min_y, (plain.max_y - plain.min_y) * 3 / 2);
}

TEST(RenderText, AlignsToTheNineAnchorsOfItsRectangle) {
    // The text's rectangle spans pixels 70-470 across and 380-580 down; the
    // ink sits a little inside the line's box (ascent and descent).
    const int left = 70, right = 470, top = 380, bottom = 580;
    for (int a = 0; a < 9; ++a) {
        auto align = static_cast<engine::TextAlign>(a);
        test::Ink ink = test::ink(text_frame("Nabi", "basic", align));
        int across[] = {ink.min_x - left, (ink.min_x + ink.max_x) / 2 - (left + right) / 2,
                        ink.max_x - right};
        int down[] = {ink.min_y - top, (ink.min_y + ink.max_y) / 2 - (top + bottom) / 2, ink.max_y - bottom};
        EXPECT_NEAR(across[a % 3], 0, 6) << "alignment " << a;
        EXPECT_NEAR(down[a / 3], 0, 10) << "alignment " << a;
    }
}

TEST(RenderText, DrawsColourSpansInTheirColourAndNotTheirTags) {
    const engine::Color red{1, 0, 0, 1};
    auto count = [](const test::Frame& f, engine::Color c, int from_x, int to_x) {
        int n = 0;
        for (int y = 0; y < f.height; ++y) {
            for (int x = from_x; x < to_x; ++x) n += test::near_color(f.at(x, y), c, 30);
        }
        return n;
    };
    const test::Frame plain = text_frame("Bori Nabi", "basic");
    const test::Frame marked = text_frame("<color=#ff0000>Bori</color> Nabi", "basic");
    const test::Ink plain_ink = test::ink(plain), marked_ink = test::ink(marked);
    // The tags take no room: the letters stand where the plain text's do.
    EXPECT_NEAR(marked_ink.min_x, plain_ink.min_x, 1);
    EXPECT_NEAR(marked_ink.max_x, plain_ink.max_x, 1);
    const int middle = (plain_ink.min_x + plain_ink.max_x) / 2;
    EXPECT_GT(count(marked, red, 0, middle), 100);
    EXPECT_EQ(count(marked, red, middle, marked.width), 0);
    EXPECT_GT(count(marked, test::brown, middle, marked.width), 100);
    EXPECT_EQ(count(plain, red, 0, plain.width), 0);
}

// A focused field shows a caret where the next letter goes: a bar as tall as a line, blinking half a
// second on and half off, on again as the player types; none once the edit ends.
TEST(RenderText, AFocusedFieldShowsABlinkingCaretAfterItsText) {
    engine::Engine e;
    auto& field_object = e.create_object("field");
    field_object.set_size({800, 120});
    auto& field = field_object.add_component<engine::InputField>();
    auto& hint = test::add_text(e, "hint", "Name", {0, 0}, {800, 120}, 64);
    hint.game_object().set_parent(&field_object);
    field.placeholder = &hint;
    field.text_component = &test::add_text(e, "typed", "", {0, 0}, {800, 120}, 64);
    field.text_component->game_object().set_parent(&field_object);
    field.text_component->alignment = engine::TextAlign::middle_left;
    e.run_frames(1);
    const test::Ink unfocused = test::ink(test::render(e));
    EXPECT_GT(unfocused.pixels, 300) << "the hint shows";

    field.focus();
    e.run_frames(1);
    // The hint makes way; an empty field shows only its caret at the field's left edge, a line tall.
    const test::Ink empty = test::ink(test::render(e));
    EXPECT_GT(empty.pixels, 20);
    EXPECT_LE(empty.max_x - empty.min_x, 3);
    EXPECT_NEAR(empty.min_x, 70, 2);
    EXPECT_GT(empty.max_y - empty.min_y, 25);

    e.input().push({engine::InputEvent::Type::text, {}, "", "Bori"});
    e.run_frames(1);
    const test::Ink typed = test::ink(test::render(e));
    e.run_frames(25);  // half a second later the caret is off
    const test::Ink blinked = test::ink(test::render(e));
    e.run_frames(25);
    const test::Ink again = test::ink(test::render(e));
    EXPECT_GT(blinked.pixels, 300);
    EXPECT_GT(typed.max_x, blinked.max_x + 2) << "the caret stands after the letters";
    EXPECT_EQ(again.max_x, typed.max_x);

    field.end_edit();
    e.run_frames(1);
    EXPECT_EQ(test::ink(test::render(e)).max_x, blinked.max_x);
}
