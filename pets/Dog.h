#pragma once
// Dog: the dog of the home room. It sits on the dog's root object in the room (`star` of the hub), which
// also carries the dog's 2-D trigger for treats dropped from the bag; its children are the body image and
// the overlays. The room's builder sets the scene fields; the clips are found again by name, so the
// eating clip must be named "dog_eating", the sleeping clip "dog_sleep" and the night music "sleep_back".
// The room calls:
//   at start-up       sleep_ani("sleep") into `move` when tired, then restart_main();
//   on a room button  start_action(ball_ani() / bbok_ani() / eat_ani() / sleep_ani("start") /
//                     stretching_ani()), tap() for a tap on the dog, training(button) on a trick button,
//                     start_routine(profile("mission")) for the daily mission's reward;
//   around windows    shower() at the bath, then shower_ani() or show_worn_overlays() + basic_set() +
//                     restart_main() after it; stop_basic/stop_move/stop_main before a window over the dog;
//                     after the edit mode restart_main() with `move` cleared.
#include <array>
#include <string>

#include "core/ProfileValue.h"
#include "pets/Pet.h"

class Dog : public Pet {
  public:
    // The live dog, while its room exists.
    static inline Dog* dog_scrip = nullptr;

    // The status, re-read from the store ("Status_dog") at every read; Status_dog holds the last value.
    static inline std::string Status_dog;
    static inline ProfileText dog_status{"Status_dog", &Status_dog};

    // Catalog indexes of the selected toilet, cushion, ball and squeaky toy, whose strengths the needs use.
    static inline int toilet_num = 0;
    static inline int cousion_num = 0;
    static inline int ball_num = 0;
    static inline int bbok_num = 0;

    // Scene fields of the dog alone.
    engine::Image* dog_img = nullptr;
    std::array<engine::GameObject*, 4> training_lock{};  // over the four trick buttons
    std::array<engine::Image*, 4> training_fill{};       // progress bar of each trick
    engine::GameObject* bbok_space = nullptr;
    engine::AudioClip sleeping, bbokbbok_sound, breathing_sound, barking_sound, cry_sound, little_angry_sound,
        very_angry_sound, success_sound, lock_sound, curious_sound;

    PetKind kind() const override { return PetKind::dog; }
    engine::Image* body_image() const override { return dog_img; }
    std::string status() const override { return dog_status; }
    void set_status(const std::string& value) override { dog_status = value; }

    // Idles and reactions (into `basic`).
    engine::Routine sit_ani();
    engine::Routine laying_ani();
    engine::Routine angry_ani(int mode) override;
    engine::Routine happy_ani() override;
    // Actions (into `move`).
    engine::Routine eat_ani() override;
    engine::Routine sleep_ani(std::string mode) override;
    engine::Routine stretching_ani() override;
    engine::Routine ball_ani() override;
    engine::Routine bbok_ani();
    engine::Routine poo_ani(int k) override;
    engine::Routine biscuit_ani(engine::GameObject& treat);
    engine::Routine shower_ani() override;
    engine::Routine move_ball_ani();
    engine::Routine throw_biscuit_ani(engine::GameObject& treat);

    // Trick training: the press on a trick button "sitdown", "hand", "lie" or "barking".
    void training(engine::GameObject& obj);
    engine::Routine sitdown_ani(int k);
    engine::Routine hand_ani(int k);
    engine::Routine lie_ani(int k);
    engine::Routine barking_training_ani(int k);
    engine::Routine what_ani();
    engine::Routine lock_ani(int k);

    void dog_dirty() { apply_dirt_tint(); }

    void awake() override;
    void start() override;
    void on_destroy() override;

  protected:
    std::string other_status() const override;
    bool other_adopted() const override;
    engine::Routine own_toy_ani() override { return bbok_ani(); }
    engine::Routine idle_choice() override;
    engine::Routine treat_animation(engine::GameObject& treat) override { return biscuit_ani(treat); }
    engine::Sprite bath_frame() const override;
    void paid(const std::string& key) override;

  private:
    void put_ball_back();
    // The start of a successful try: progress, the next lock, the reward.
    void learn(int k);
    // After any try the dog sits.
    void end_trick();
    void set_up_tricks();
};
