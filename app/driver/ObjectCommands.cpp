// scene, active NAME, text NAME, sprite NAME, fill NAME, tree [NAME]
#include <functional>

#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "app/driver/ObjectLookup.h"
#include "engine/ui/Image.h"

namespace app {

namespace {

using engine::GameObject;

// Adds the object's line before those of its children, two spaces deeper for each level, so a
// child of the first object stands at 2 and a grandchild at 4. The mark goes by the object's own
// switch: a child that is itself on but sits under an inactive parent carries no mark. The active
// command asks about the whole hierarchy instead.
void print_tree(const GameObject& o, int depth, std::vector<std::string>& lines) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += o.name();
    if (!o.active_self()) line += " (inactive)";
    lines.push_back(line);
    for (GameObject* child : o.children()) print_tree(*child, depth + 1, lines);
}

}  // namespace

void add_object_commands(CommandRunner& runner) {
    // Wraps a body so that it runs only with an object that was found. Hidden objects count too,
    // which lets the active command answer false instead of an error. body is captured by copy, as
    // the parameter is gone when the command runs later; runner is held by reference and must
    // outlive its commands.
    auto with_object = [&runner](std::function<Reply(GameObject&)> body) {
        return [&runner, body](const Command& c) {
            if (c.word(1).empty()) return Reply::error(c.name() + " takes an object name");
            GameObject* o = object_named(runner.host().engine(), c.word(1));
            if (!o) return Reply::error("no object named " + c.word(1));
            return body(*o);
        };
    };
    runner.add("scene", [&runner](const Command&) {
        return Reply::value(runner.host().engine().active_scene().name());
    });
    runner.add("active", with_object([](GameObject& o) {
                   return Reply::value(o.active_in_hierarchy() ? "true" : "false");
               }));
    runner.add("text", with_object([](GameObject& o) {
                   const std::optional<std::string> shown = shown_text(o);
                   // An empty text is still an answer; only an object with no text component to
                   // read is an error.
                   if (!shown) return Reply::error(o.name() + " has no text");
                   return Reply::value(*shown);
               }));
    runner.add("sprite", with_object([](GameObject& o) {
                   auto* image = o.get_component<engine::Image>();
                   if (!image) return Reply::error(o.name() + " has no image");
                   // Tested before data() is read below, as an image may have no sprite.
                   if (!image->sprite) return Reply::value("none");
                   // A stand-in for missing art says so, so that a script can tell one.
                   if (image->sprite.data()->placeholder)
                       return Reply::value("placeholder " + image->sprite.name());
                   return Reply::value(image->sprite.name());
               }));
    runner.add("fill", with_object([](GameObject& o) {
                   auto* image = o.get_component<engine::Image>();
                   if (!image) return Reply::error(o.name() + " has no image");
                   return Reply::value(format_float(image->fill_amount));
               }));
    runner.add("tree", [&runner](const Command& c) {
        engine::Engine& engine = runner.host().engine();
        Reply reply;
        if (!c.word(1).empty()) {
            GameObject* o = object_named(engine, c.word(1));
            if (!o) return Reply::error("no object named " + c.word(1));
            print_tree(*o, 0, reply.lines);
        } else {
            for (GameObject* root : engine.draw_roots()) print_tree(*root, 0, reply.lines);
        }
        // Only a tree without a name can need this, since a named object adds at least its own
        // line.
        if (reply.lines.empty()) reply.lines.push_back("(empty)");
        return reply;
    });
}

}  // namespace app
