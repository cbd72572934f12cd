// tap NAME, tap-at X Y, drag NAME X Y, drag-to NAME OTHER, drag-at X Y X2 Y2, back, type NAME TEXT,
// key NAME...
#include <cmath>

#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "app/driver/ObjectLookup.h"
#include "engine/ui/InputField.h"

namespace app {

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;

// Press and release fall in two separate frames. engine.step is called directly here, without the
// real-time sleep that the frame commands add on a served game.
void tap_at(Engine& engine, Vec2 p) {
    engine.input().press(p);
    engine.step();
    engine.input().release(p);
    engine.step();
}

// Presses at from, moves to to over several frames, releases there.
void drag_between(Engine& engine, Vec2 from, Vec2 to) {
    constexpr int steps = 8;
    engine.input().press(from);
    engine.step();
    // Counts from 1 so that the last move has t = 1 and reaches the end point before the release.
    // From x 0 to x 80 the pointer passes 10, 20 and so on up to 80; with the press and the
    // release the whole drag takes 10 frames.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        engine.input().move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        engine.step();
    }
    engine.input().release(to);
    engine.step();
}

// Fills error whenever it returns null, so callers can hand error back without looking further. An
// unknown name also reaches the last return, with o null.
GameObject* active_object(Engine& engine, const std::string& name, Reply& error) {
    GameObject* o = object_named(engine, name);
    if (!o) {
        error = Reply::error("no object named " + name);
    } else if (!o->active_in_hierarchy()) {
        error = Reply::error(name + " is not active");
        return nullptr;
    }
    return o;
}

}  // namespace

void add_input_commands(CommandRunner& runner) {
    runner.add("tap", [&runner](const Command& c) {
        Reply error;
        Engine& engine = runner.host().engine();
        GameObject* o = active_object(engine, c.word(1), error);
        if (!o) return error;
        // Only the object's centre is passed on, so the press is aimed at a point and not bound to
        // the object.
        tap_at(engine, o->world_center());
        return Reply::ok();
    });
    runner.add("tap-at", [&runner](const Command& c) {
        auto x = parse_decimal(c.word(1)), y = parse_decimal(c.word(2));
        if (!x || !y) return Reply::error("tap-at takes X Y");
        tap_at(runner.host().engine(), {static_cast<float>(*x), static_cast<float>(*y)});
        return Reply::ok();
    });
    runner.add("drag", [&runner](const Command& c) {
        Reply error;
        Engine& engine = runner.host().engine();
        auto x = parse_decimal(c.word(2)), y = parse_decimal(c.word(3));
        // The numbers are checked before the object is looked up, so a command wrong in both gets
        // the usage as its answer.
        if (!x || !y) return Reply::error("drag takes NAME X Y");
        GameObject* o = active_object(engine, c.word(1), error);
        if (!o) return error;
        drag_between(engine, o->world_center(), {static_cast<float>(*x), static_cast<float>(*y)});
        return Reply::ok();
    });
    runner.add("drag-to", [&runner](const Command& c) {
        Reply error;
        Engine& engine = runner.host().engine();
        GameObject* o = active_object(engine, c.word(1), error);
        if (!o) return error;
        GameObject* target = active_object(engine, c.word(2), error);
        if (!target) return error;
        // Both centres are worked out before the press, so a target that moves while the drag runs
        // is not followed.
        drag_between(engine, o->world_center(), target->world_center());
        return Reply::ok();
    });
    runner.add("drag-at", [&runner](const Command& c) {
        auto x = parse_decimal(c.word(1)), y = parse_decimal(c.word(2));
        auto x2 = parse_decimal(c.word(3)), y2 = parse_decimal(c.word(4));
        if (!x || !y || !x2 || !y2) return Reply::error("drag-at takes X Y X2 Y2");
        drag_between(runner.host().engine(), {static_cast<float>(*x), static_cast<float>(*y)},
                     {static_cast<float>(*x2), static_cast<float>(*y2)});
        return Reply::ok();
    });
    runner.add("back", [&runner](const Command&) {
        Engine& engine = runner.host().engine();
        engine.input().back();
        // One frame is enough, since nothing like a release has to follow.
        engine.step();
        return Reply::ok();
    });
    // Each key in turn pressed for one frame and let go the next ("key Left Left Down").
    runner.add("key", [&runner](const Command& c) {
        if (c.size() < 2) return Reply::error("key takes key names");
        Engine& engine = runner.host().engine();
        // Starts at 1, since word 0 is the command's own name; for the same reason a size below 2
        // means that no key was named.
        for (size_t i = 1; i < c.size(); ++i) {
            engine.input().push({engine::InputEvent::Type::key_down, {}, c.word(i)});
            engine.step();
            // Let go before the next name is pressed, so "Left Left" makes two presses, and "key
            // Left Left Down" runs six frames in all.
            engine.input().push({engine::InputEvent::Type::key_up, {}, c.word(i)});
            engine.step();
        }
        return Reply::ok();
    });
    runner.add("type", [&runner](const Command& c) {
        Reply error;
        Engine& engine = runner.host().engine();
        GameObject* o = active_object(engine, c.word(1), error);
        if (!o) return error;
        auto* field = o->get_component<engine::InputField>();
        if (!field) return Reply::error(c.word(1) + " is not an input field");
        // The field gets the text directly, with no key events, and confirms it in the same call;
        // the step after it gives the game a frame to act on it.
        field->type_and_confirm(c.rest_from(2));
        engine.step();
        return Reply::ok();
    });
}

}  // namespace app
