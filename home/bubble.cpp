/*
 * Wears a bubble away by position and alpha while the water touches it.
 */
#include "home/bubble.h"

#include "core/RoomUnits.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

void bubble::on_trigger_stay_2d(engine::Collider2D& other) {
    if (other.game_object().name() != "shower") return;
    engine::GameObject& self = game_object();
    engine::Vec3 p = self.position();
    self.set_position({p.x, p.y - 0.1f * room_unit, p.z});
    auto* image = get_component<engine::Image>();
    if (!image) return;
    // From the 0.7 that Shower gives it, alpha runs 0.5, 0.3, 0.1 and then below zero, so the
    // fourth step hides it.
    image->color = {1, 1, 1, image->color.a - 0.2f};
    if (image->color.a <= 0) self.set_active(false);
}
