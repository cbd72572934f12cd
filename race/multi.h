#pragma once
// multi: the dog's race. The player taps "left" and "right" in turn (the space bar taps the other one
// each time); each alternating tap moves the dog a step, and 100 steps finish. The goal markers come
// closer and grow with each runner's steps, and both dogs run in their racing frames.
#include "race/race_controller.h"

class multi : public race_controller {
  public:
    static constexpr int finish = 100;
    static multi* scrip() { return static_cast<multi*>(live(true)); }

    std::string direction;

    void clcik_btn(engine::GameObject& button) override;
    // Where a goal marker stands after n steps.
    static void place_marker(engine::GameObject& marker, int n);

  protected:
    bool dog() const override { return true; }
    const ai_pace::Course& course() const override { return ai_pace::dog_course; }
    const char* draw_text() const override { return "draws"; }
    const char* frame_prefix() const override { return "dog_running_b"; }
    void space_tap() override;
    void at_start(bool against_ai) override;
    void opponent_score(int n) override;
    void opponent_step(int i) override;
    void opponent_finish() override;
    bool hides_emoticons_against_ai() const override { return true; }
    void show_own_look() override;
    int own_look_index(relay::Kind kind) const override;

  private:
    engine::Routine my_run_ani();
    void tap(const std::string& side);
};
