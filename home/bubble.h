#pragma once
// bubble: a soap bubble on a bathed pet. While the shower's water (a collider named "shower") stays on
// it, it sinks a little and fades at every physics step; gone, it returns to its pool.
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"

class bubble : public engine::Component, public engine::TriggerHandler2D {
public:
    void on_trigger_stay_2d(engine::Collider2D& other) override;
};
