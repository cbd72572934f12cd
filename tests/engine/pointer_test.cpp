/*
 * Feeds presses, moves, typed text and keys into the engine's input and checks which object
 * reacts. Input is queued and handled by the next step, so every check follows a step. Hits are
 * taken by images: the topmost one under the pointer is found, and the event goes up from it to a
 * parent that handles it. Small probe components record drags and drops, while buttons and input
 * fields report through listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct DragProbe : Component, BeginDragHandler, DragHandler, EndDragHandler {
    std::vector<std::string> seen;
    void on_begin_drag(PointerEventData&) override { seen.push_back("begin"); }
    void on_drag(PointerEventData& e) override {
        // Keeps the object under the pointer, so at release it covers whatever it is dropped on.
        game_object().set_position(e.position);
        seen.push_back("drag");
    }
    void on_end_drag(PointerEventData&) override { seen.push_back("end"); }
};

struct DropProbe : Component, DropHandler {
    std::string dropped;
    // The question mark tells a drop without a dragged object from no drop at all, which leaves
    // the string empty.
    void on_drop(PointerEventData& e) override { dropped = e.dragged ? e.dragged->name() : "?"; }
};

// The position is relative to the parent, and an image made later lies over earlier ones it
// overlaps, so the order of calls in a test matters.
GameObject& image(Engine& e, const char* name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    auto& o = e.create_object(name, parent);
    o.set_local_position(at);
    o.set_size(size);
    o.add_component<Image>();
    return o;
}

// Press and release are handled in separate frames, as two steps of one click.
void tap(Engine& e, Vec2 p) {
    e.input().press(p);
    e.step();
    e.input().release(p);
    e.step();
}

}  // namespace

TEST(Pointer, TheTopmostHitTakesTheClickAndChildrenBubbleToTheirButton) {
    Engine e;
    std::vector<std::string> clicks;
    auto& below = image(e, "below", {0, 0}, {400, 400});
    below.add_component<Button>().add_listener([&](GameObject& b) { clicks.push_back(b.name()); });
    auto& above = image(e, "above", {100, 0}, {200, 200});
    auto& button = above.add_component<Button>();
    button.add_listener([&](GameObject& b) { clicks.push_back(b.name()); });
    image(e, "icon", {0, 0}, {50, 50}, &above);  // a child graphic over the button

    tap(e, {100, 0});   // the icon, inside "above"
    // "below" spans -200 to 200 and "above" 0 to 200, so -150 touches the lower one alone.
    tap(e, {-150, 0});  // only "below"
    tap(e, {900, 0});   // nothing
    button.interactable = false;
    // A button that is not interactable still takes the hit: neither it nor "below" gets a click,
    // and the list keeps its two entries.
    tap(e, {100, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));

    above.get_component<Image>()->raycast_target = false;
    // The icon takes hits of its own, so it has to be hidden as well for the ray to reach "below".
    above.find_child("icon")->set_active(false);
    EXPECT_EQ(e.events().raycast({100, 0}), &below) << "a graphic that takes no hits lets them through";
}

TEST(Pointer, ReleasingElsewhereIsNoClickAndMasksClipHits) {
    Engine e;
    int clicks = 0;
    auto& view = image(e, "viewport", {0, 0}, {200, 200});
    view.add_component<Mask>();
    auto& row = image(e, "row", {0, 150}, {200, 200}, &view);  // half outside the viewport
    row.add_component<Button>().add_listener([&](GameObject&) { ++clicks; });
    // The row covers y from 50 to 250 and the viewport ends at 100, so 150 is on the row but
    // masked, while 60 below is visible.
    e.input().press({0, 150});
    e.step();
    e.input().release({0, 150});
    e.step();
    EXPECT_EQ(clicks, 0) << "the part outside the mask takes no hit";
    e.input().press({0, 60});
    e.step();
    e.input().release({500, 500});
    e.step();
    EXPECT_EQ(clicks, 0);
    tap(e, {0, 60});
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, DragMovesBeginsPastTheThresholdAndDropsOnWhatLiesBelow) {
    Engine e;
    auto& target = image(e, "dog", {300, 0}, {200, 200});
    auto& drop = target.add_component<DropProbe>();
    auto& treat = image(e, "biscuit", {0, 0}, {100, 100});
    auto& drag = treat.add_component<DragProbe>();
    int clicks = 0;
    treat.add_component<Button>().add_listener([&](GameObject&) { ++clicks; });

    e.input().press({0, 0});
    e.input().move({5, 0});  // under the threshold
    e.step();
    EXPECT_TRUE(drag.seen.empty());
    e.input().move({150, 0});
    e.input().move({300, 10});
    e.step();
    e.input().release({300, 10});
    e.step();
    // Both moves came in one step and still gave a drag each; the begin came with the first one
    // past the threshold.
    EXPECT_EQ(drag.seen, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    // The biscuit itself lies under the pointer here, yet the drop reaches the dog beneath it.
    EXPECT_EQ(drop.dropped, "biscuit");
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    EXPECT_NEAR(treat.position().x, 300, 1e-3);
}

TEST(Pointer, InputFieldTakesTypedTextWithinItsLimit) {
    Engine e;
    auto& field_object = image(e, "name_input", {0, 0}, {400, 100});
    auto& field = field_object.add_component<InputField>();
    auto& label = e.create_object("label", &field_object).add_component<Text>();
    field.text_component = &label;
    field.character_limit = 3;
    std::string ended;
    field.on_end_edit = [&](const std::string& t) { ended = t; };
    tap(e, {0, 0});
    // Typed text goes to the focused field, so the rest of the test has no meaning without focus.
    ASSERT_TRUE(field.focused());
    e.input().push({InputEvent::Type::text, {}, "", "초코"});
    e.step();
    e.input().push({InputEvent::Type::text, {}, "", "ab"});
    e.step();
    // The limit counts characters, not bytes: the two Korean ones take six bytes in UTF-8 but
    // leave room for one more, so "a" fits and "b" is cut.
    EXPECT_EQ(field.text(), "초코a");
    e.input().push({InputEvent::Type::key_down, {}, "Return"});
    e.step();
    EXPECT_EQ(ended, "초코a");
    EXPECT_EQ(label.text, "초코a");
}

TEST(Pointer, ReturnInAFieldPressesItsSubmitButtonOnce) {
    Engine e;
    auto& field_object = image(e, "name_input", {0, 0}, {400, 100});
    auto& field = field_object.add_component<InputField>();
    auto& ok = image(e, "ok", {0, -300}, {200, 100}).add_component<Button>();
    std::vector<std::string> submitted;
    // Reads the field at the moment of the press, so it also shows that the typed text is already
    // in place by then.
    ok.add_listener([&](GameObject&) { submitted.push_back(field.text()); });
    field.submit_button = &ok;

    field.type_and_confirm("Bori");
    e.step();
    EXPECT_TRUE(submitted.empty()) << "a confirmed edit is not a press of the form's button";

    tap(e, {0, 0});
    // Focusing keeps the old text and typing adds to its end, which gives "Boris".
    e.input().push({InputEvent::Type::text, {}, "", "s"});
    e.step();
    e.input().push({InputEvent::Type::key_down, {}, "Return"});
    e.step();
    // One more frame, so that a press repeated in the next frame would show up as a second entry.
    e.step();
    EXPECT_EQ(submitted, (std::vector<std::string>{"Boris"}));
    EXPECT_FALSE(field.focused());

    e.input().push({InputEvent::Type::key_down, {}, "Return"});
    e.step();
    EXPECT_EQ(submitted.size(), 1u) << "Return in an unfocused field presses nothing";
}
