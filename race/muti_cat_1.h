#pragma once
// muti_cat_1: the cat's race. Every tap of the tap area (or the space bar) counts, and 150 finish. A
// tap makes the cat jump, in front of its box or behind it, while the box shakes; the box changes at the
// 100th tap and at the finish. The opponent's cat jumps whenever it scores.
#include "race/race_controller.h"

class muti_cat_1 : public race_controller {
  public:
    static constexpr int finish = 150;
    static constexpr int box_change = 100;
    static muti_cat_1* scrip() { return static_cast<muti_cat_1*>(live(false)); }

    // The box pictures: at the start, from the 100th tap, finished.
    std::array<engine::Sprite, 3> bak_sp;
    // Where each cat stands and where it jumps to, and the layers in front of and behind the boxes.
    engine::GameObject* up = nullptr;
    engine::GameObject* down = nullptr;
    engine::GameObject* up_op = nullptr;
    engine::GameObject* down_op = nullptr;
    engine::GameObject* front_group = nullptr;
    engine::GameObject* back_group = nullptr;

    void clcik_btn(engine::GameObject& button) override;
    // The box angles of a shake of pose 0, 1 or 2.
    static std::vector<float> shake_angles(int pose);

  protected:
    bool dog() const override { return false; }
    const ai_pace::Course& course() const override { return ai_pace::cat_course; }
    const char* draw_text() const override { return "drwas"; }
    const char* frame_prefix() const override { return "bak_cat"; }
    void space_tap() override;
    void at_start(bool against_ai) override;
    void opponent_score(int n) override;
    void opponent_step(int i) override;
    void opponent_finish() override;
    void opponent_over_won() override;
    bool hides_emoticons_against_ai() const override { return false; }
    void show_own_look() override;
    int own_look_index(relay::Kind kind) const override;

  private:
    struct Jumper {
        RacerLook* look;
        engine::GameObject* up;
        engine::GameObject* down;
        engine::GameObject* box;
        engine::RoutineHandle ani, shake;
    };
    engine::Routine run_ani(Jumper& jumper);
    engine::Routine bak_ani(engine::GameObject* box, int pose);
    void jump(Jumper& jumper);
    void show_box(engine::GameObject* box, size_t k);

    Jumper mine_{&my_look}, theirs_{&op_look};
};
