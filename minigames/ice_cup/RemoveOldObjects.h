#pragma once
// RemoveOldObjects: the trigger under the view that clears the cups left behind: a cup that enters it
// takes its platform with it.
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"

class RemoveOldObjects : public engine::Component, public engine::TriggerHandler2D {
  public:
    void on_trigger_enter_2d(engine::Collider2D& other) override;
};
