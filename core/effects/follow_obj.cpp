/*
 * Copies taget's position to obj on each update, unless either is null.
 */
#include "core/follow_obj.h"

#include "engine/object/GameObject.h"

void follow_obj::update() {
    if (obj && taget) obj->set_position(taget->position());
}
