/*
 * Projects a spot through the camera once per frame and places, sizes or hides its marker image to
 * match.
 */
#include "opening_walk/view/SpotMarker.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "opening_walk/view/SpotCollider.h"
#include "opening_walk/view/ViewCamera.h"

void SpotMarker::late_update() {
    auto* image = get_component<engine::Image>();
    if (!image || !spot || !camera) return;
    auto seen = spot->game_object().active_in_hierarchy() ? camera->project(spot->game_object().position())
                                                          : std::nullopt;
    // Only the image is switched off, not the object, so this method can turn it on again when the
    // spot comes back into view.
    image->set_enabled(seen.has_value());
    if (!seen) return;
    game_object().set_local_position(seen->canvas_point);
    float diameter = 2 * spot->radius * seen->units_per_world_unit;
    game_object().set_size({diameter, diameter});
}
