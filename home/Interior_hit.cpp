/*
 * Turns trigger contacts into the colour of a hit box, and that colour is the only record of an
 * overlap: Interior::save_layout compares it with Interior::green and refuses the layout
 * otherwise. No contacts are counted, so the stay events have to keep correcting what enter and
 * exit paint.
 */
#include "home/Interior_hit.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "home/Interior.h"

void Interior_hit::paint(engine::GameObject& box, const engine::Color& colour) {
    if (auto* image = box.get_component<engine::Image>()) image->color = colour;
}

// Another piece turns both red, a wall this one; entering the free floor turns it green.
void Interior_hit::mark_overlap(engine::Collider2D& other) {
    const std::string& tag = other.game_object().tag();
    if (tag == "interior") {
        paint(game_object(), Interior::red);
        paint(other.game_object(), Interior::red);
    } else if (tag == "wall") {
        paint(game_object(), Interior::red);
    }
}

void Interior_hit::on_trigger_enter_2d(engine::Collider2D& other) {
    if (other.game_object().tag() == "move_zone") {
        paint(game_object(), Interior::green);
    } else {
        mark_overlap(other);
    }
}

// Needed because an exit paints green without looking for other contacts. A box that leaves a wall
// while still touching another piece turns green, and the next stay event makes it red again.
void Interior_hit::on_trigger_stay_2d(engine::Collider2D& other) { mark_overlap(other); }

void Interior_hit::on_trigger_exit_2d(engine::Collider2D& other) {
    const std::string& tag = other.game_object().tag();
    // The other box's own leave paints this one.
    if (tag == "interior") {
        paint(other.game_object(), Interior::green);
    } else if (tag == "wall") {
        paint(game_object(), Interior::green);
    }
}
