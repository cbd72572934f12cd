#pragma once
// RoomPools: the pooled effect objects and bag slots of the home room, kept by the object pools. The
// pools implement it and make themselves current while the room runs; every getter hands out a hidden
// object that the caller places and shows, and the effect on it hides it again at its end.
//
// The tap-burst, heart and bubble pools never grow: their getters give none when every object is in
// use. The others grow and never give none. While no pools are there every getter gives none, and the
// room shows no effect.
namespace engine {
class GameObject;
}

class RoomPools {
  public:
    static inline RoomPools* current = nullptr;

    virtual ~RoomPools() = default;

    virtual engine::GameObject* GetPooledObject_touch() = 0;
    virtual engine::GameObject* GetPooledObject_heart() = 0;
    virtual engine::GameObject* GetPooledObject_bubble() = 0;
    virtual engine::GameObject* GetPooledObject_drag() = 0;
    virtual engine::GameObject* GetPooledObject_touch_heart() = 0;
    virtual engine::GameObject* GetPooledObject_fall() = 0;
    virtual engine::GameObject* GetPooledObject_coin() = 0;
    // The sparkles of a pet of grade 300 or 1000, which also shine in another player's room preview;
    // their reset hides every one.
    virtual engine::GameObject* GetPooledObject_grade() = 0;
    virtual void grade_reset() = 0;

    // Refreshes food-bag slot i (0 to 6) or cash-item slot i (0 to 4) after its count changed: the count
    // label, or, at 0, the later slots moving down into the gap.
    virtual void pocket_setting(int i) = 0;
    virtual void pocket_cash_setting(int i) = 0;

    // A getter as the room calls it, RoomPools::take(&RoomPools::GetPooledObject_touch): none while
    // there are no pools.
    static engine::GameObject* take(engine::GameObject* (RoomPools::*getter)());
    static void reset_sparkles();
};
