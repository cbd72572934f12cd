#pragma once
// Interior_hit: the hit box of one furniture piece in the edit mode. Its colour says whether the piece
// may stay where it is: red while it touches another piece's hit box ("interior") or a wall ("wall"),
// green once it is on the free floor ("move_zone") and touches neither.
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"

class Interior_hit : public engine::Component, public engine::TriggerHandler2D {
  public:
    void on_trigger_enter_2d(engine::Collider2D& other) override;
    void on_trigger_stay_2d(engine::Collider2D& other) override;
    void on_trigger_exit_2d(engine::Collider2D& other) override;

  private:
    void paint(engine::GameObject& box, const engine::Color& colour);
    void mark_overlap(engine::Collider2D& other);
};
