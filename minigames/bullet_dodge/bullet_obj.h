#pragma once
// bullet_obj: one bullet of the bullet dodge, named by its place in the pool ("bullet_3") and flying
// from the side it was sent from; whenever it is out and not flying, a flight starts with a speed of 5 to 7
// and a drift of -20 to 19 drawn once, one step every 0.01 s of game time. It goes back to the pool when it
// leaves the field's "background", is past the margin around the field or has flown too long.
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"
#include "minigames/bullet_dodge/bullet_field.h"

class bullet_obj : public engine::Component, public engine::TriggerHandler2D {
  public:
    engine::RoutineHandle move;
    bullet_field::Side side = bullet_field::Side::top;

    void update() override;
    void on_trigger_exit_2d(engine::Collider2D& other) override;

  private:
    engine::Routine fly();
    void back_to_pool();
};
