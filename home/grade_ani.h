#pragma once
// grade_ani: the sparkles around a pet of grade 300 (the R set) or 1000 (the S set), one every 0.3 s,
// while the effects setting is on. They pause while the pet is hidden or in the bath, and the emitter
// stops when the effects go off or the grade is neither 300 nor 1000. One emitter per pet, with its own
// pool of ten sparkles.
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

class grade_ani : public engine::Component {
public:
    // Each emitter makes itself one of these when it starts, by the name of its pet ("Dog" or "Cat").
    static inline grade_ani* scrip_dog = nullptr;
    static inline grade_ani* scrip_cat = nullptr;

    std::array<engine::Sprite, 2> R_sp;
    std::array<engine::Sprite, 2> S_sp;
    engine::GameObject* star = nullptr;
    engine::Prefab PoolObj_back;  // one sparkle: an image with grade_alone_ani
    engine::GameObject* back_group = nullptr;
    int PoolAmount_back = 10;
    std::vector<engine::GameObject*> PoolObjs_back;
    engine::RoutineHandle ani;

    // Starts the sparkles of an emitter unless they run; nothing for none.
    static void sparkle(grade_ani* emitter);

    engine::GameObject* GetPooledObject_back();
    void off_back();
    engine::Routine back_ani();

    void start() override;
    void on_destroy() override;

private:
    engine::GameObject& make_sparkle(int number);
    bool is_dog() const;
};
