#pragma once
// cat: the cat of the home room, the dog's twin (Dog.h) with a scratcher instead of the squeaky toy, the
// teaser rod instead of trick training, and its own animation sets. It sits on the cat's root object
// (`star_cat` of the hub) with its trigger; its eating clip must be named "cat_eat". The room calls it as
// it calls the dog: start_action(ball_ani() / scratcher_ani() / eat_ani() / sleep_ani(...) /
// stretching_ani()), tap(), shower(), shower_ani(), basic_set() and restart_main(). While the teaser-rod
// window is shown its idles, its sleep and its decision loop stand still.
#include <string>

#include "core/ProfileValue.h"
#include "pets/Pet.h"

class cat : public Pet {
  public:
    static inline cat* cat_scrip = nullptr;

    // The status, re-read from the store ("Status_cat") at every read; Status holds the last value.
    static inline std::string Status;
    static inline ProfileText cat_status{"Status_cat", &Status};

    static inline int toilet_num = 0;
    static inline int cousion_num = 0;
    static inline int ball_num = 0;
    static inline int scratcher_num = 0;

    // Scene fields of the cat alone.
    engine::Image* cat_img = nullptr;
    engine::GameObject* scratcher_space = nullptr;
    engine::AudioClip angry, scratcher_sound, happy_meow, dig;

    PetKind kind() const override { return PetKind::cat; }
    engine::Image* body_image() const override { return cat_img; }
    std::string status() const override { return cat_status; }
    void set_status(const std::string& value) override { cat_status = value; }

    engine::Routine bread_ani();
    engine::Routine sit_ani();
    engine::Routine grooming_ani();
    engine::Routine happy_ani() override;
    engine::Routine angry_ani(int mode) override;
    engine::Routine eat_ani() override;
    engine::Routine poo_ani(int num) override;
    engine::Routine sleep_ani(std::string mode) override;
    engine::Routine stretching_ani() override;
    engine::Routine scratcher_ani();
    engine::Routine ball_ani() override;
    engine::Routine throw_biscuit_ani(engine::GameObject& name);
    engine::Routine biscuit_ani();
    engine::Routine shower_ani() override;

    void cat_dirty() { apply_dirt_tint(); }

    void awake() override;
    void start() override;
    void on_destroy() override;

  protected:
    std::string other_status() const override;
    bool other_adopted() const override;
    bool busy_for_decision() const override;
    engine::Routine own_toy_ani() override { return scratcher_ani(); }
    engine::Routine idle_choice() override;
    engine::Routine treat_animation(engine::GameObject& treat) override { return throw_biscuit_ani(treat); }
    engine::Sprite bath_frame() const override;
    // The cat eats its treat once the flight has landed.
    void treat_landed() override;

  private:
    // The teaser-rod window stands the cat's idles and sleep still.
    static bool teaser_shown();
    // The loaf's frames, for good: the idle ends it.
    engine::Routine loafing();
};
