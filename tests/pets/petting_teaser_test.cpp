// The two windows over a pet: stroking it in the petting window, playing with the cat's teaser rod. Both
// close back to an idle pet whose decision loop runs again.
#include "core/logo.h"
#include "engine/ui/Image.h"
#include "pet_room.h"

class PettingTest : public PetRoomTest {
  protected:
    void open_for_dog() {
        build();
        start_idle(dog());
        press_pet_button("Dog", "dog_touch_btn");
    }
    // Holds a finger on the pet for `s` seconds, then lifts it.
    void stroke(double s) {
        engine.input().press(centre("pet"));
        seconds(s);
        engine.input().release(centre("pet"));
        engine.step();
    }
    // The window's own exit ("exit" names the other windows' exits too).
    void leave() { click(object_in("touch_win", "exit")); }
    int touch_hearts() const {
        int n = 0;
        for (engine::GameObject* heart : room.touch_hearts) n += heart->active_self();
        return n;
    }
};

TEST_F(PettingTest, OpensOverTheStoppedPet) {
    open_for_dog();
    EXPECT_TRUE(shown("touch_win"));
    EXPECT_TRUE(shown("dog_win"));
    EXPECT_FALSE(shown("cat_win"));
    EXPECT_FALSE(shown("star"));
    EXPECT_FALSE(dog().main);
    EXPECT_FALSE(dog().basic);
}

TEST_F(PettingTest, AStrokeRaisesTheFeelWithHeartsAndTheExitPaysAndHandsThePetBack) {
    logo::feel = 0.5f;
    open_for_dog();
    stroke(2.0);  // a heart every 20 polls of 0.01 s, one poll a frame
    EXPECT_EQ(touch_hearts(), 5);
    EXPECT_NEAR(logo::feel, 0.6f, 0.002f);
    // The room's dog is left as it was: drawn, and not in the close-up's frames.
    EXPECT_TRUE(dog().dog_img->sprite);
    EXPECT_FALSE(shows_frame(dog().dog_img, "dog_sp")) << dog().dog_img->sprite.name();

    leave();
    EXPECT_FALSE(shown("touch_win"));
    EXPECT_TRUE(shown("star"));
    EXPECT_EQ(Dog::dog_status.get(), "basic");
    EXPECT_TRUE(dog().main.running());
    EXPECT_EQ(logo::exp, 1);
    EXPECT_EQ(logo::achievement_num[9], 1);
}

TEST_F(PettingTest, OneHeartIsNotEnoughToPay) {
    open_for_dog();
    stroke(0.45);
    EXPECT_EQ(touch_hearts(), 1);
    leave();
    EXPECT_EQ(logo::exp, 0);
    EXPECT_EQ(logo::achievement_num[9], 0);
    EXPECT_TRUE(dog().main.running());
}

TEST_F(PettingTest, TheNeedsTickOnWhileTheWindowIsOpen) {
    open_for_dog();
    const float hungry = logo::hungry;
    seconds(10);
    EXPECT_NEAR(logo::hungry, hungry - 10 * 0.0005f, 1e-5f);
}

TEST_F(PettingTest, TheStrokedCatPurrsUntilTheFingerLeaves) {
    build();
    start_idle(kitty());
    press_pet_button("Cat", "cat_touch_btn");
    engine.input().press(centre("pet"));
    seconds(6);  // one waiting cycle, then the stroked run and its purr
    EXPECT_TRUE(engine.find_any("purr"));
    engine.input().release(centre("pet"));
    leave();
    engine.step();
    EXPECT_FALSE(engine.find_any("purr"));
    EXPECT_TRUE(shown("star_cat"));
    EXPECT_TRUE(kitty().main.running());
}

TEST_F(PettingTest, ABusyPetIsNotOpened) {
    logo::hungry = 0.1f;
    build();
    dog().restart_main();
    press_pet_button("Dog", "dog_touch_btn");
    EXPECT_EQ(messages(), std::vector<int>{0});
    EXPECT_FALSE(shown("touch_win"));
}

class TeaserTest : public PetRoomTest {
  protected:
    void open() {
        build();
        start_idle(kitty());
        press_pet_button("Cat", "fishing");
    }
    float gauge() { return object("fishing_fill").get_component<engine::Image>()->fill_amount; }
    const engine::Image* pose() { return object("cat_fishing").get_component<engine::Image>(); }
    // Drags the handle from end to end of the bar and back until the gauge is full, a move a frame.
    int sweep_until_full() {
        const float y = centre("fishing_handle").y;
        engine.input().press({0, y});
        engine.step();
        int sweeps = 0;
        bool danced = false;
        for (float to = 600; gauge() < 1.0f && sweeps < 100; to = -to, ++sweeps) {
            float from = -to;
            for (int i = 1; i <= 12; ++i) {
                engine.input().move({from + (to - from) * i / 12.0f, y});
                engine.step();
                danced = danced || shows_frame(pose(), "dance_cat");
            }
        }
        engine.input().release({0, y});
        engine.step();
        EXPECT_TRUE(danced);
        return sweeps;
    }
};

TEST_F(TeaserTest, OpensOverTheStoppedCat) {
    open();
    EXPECT_TRUE(shown("fishing_win"));
    EXPECT_FALSE(kitty().main);
    EXPECT_FALSE(kitty().basic);
    EXPECT_EQ(gauge(), 0.0f);
    EXPECT_TRUE(shows_frame(pose(), "basic_cat_center", 0));
}

TEST_F(TeaserTest, TheCatPlaysInWhatItWears) {
    // The cat wears clothes 2 and hat 3 of its wardrobe, and nothing round its neck.
    logo::cat_clothes.fill("buy");
    logo::cat_clothes[2] = "select";
    logo::cat_clothes_set();
    logo::cat_hat.fill("buy");
    logo::cat_hat[3] = "select";
    logo::cat_hat_set();
    open();
    EXPECT_TRUE(shown("fishing_clothes"));
    EXPECT_TRUE(shown("fishing_hat"));
    EXPECT_FALSE(shown("fishing_neck"));
    EXPECT_TRUE(object("fishing_clothes").get_component<engine::Image>()->sprite);
}

TEST_F(TeaserTest, RefusesATiredOrHungryCat) {
    build();
    logo::cat_energy = 0.05f;
    press_pet_button("Cat", "fishing");
    logo::cat_energy = 0.9f;
    logo::cat_hungry = 0.05f;
    press_pet_button("Cat", "fishing");
    EXPECT_EQ(messages(), (std::vector<int>{4, 25}));
    EXPECT_FALSE(shown("fishing_win"));
}

TEST_F(TeaserTest, SweepsFillTheGaugeAndATapOnTheFullGaugeMakesTheCatJumpAndPay) {
    set_mission(PetKind::cat, "fish", 1);
    open();
    tap("fishing_fill");  // not full yet: the gauge takes no taps
    EXPECT_EQ(logo::achievement_num[8], 0);

    int sweeps = sweep_until_full();
    EXPECT_NEAR(sweeps, 42, 1);  // 0.024 a sweep
    EXPECT_TRUE(shows_frame(pose(), "star_cat"));
    EXPECT_EQ(object("fishing_handle").local_position(), engine::Vec3(0, -1152, 100));
    EXPECT_FALSE(object("fishing_handle").get_component<engine::Image>()->raycast_target);

    // The need tick has run on meanwhile.
    const float energy = logo::cat_energy, feel = logo::cat_feel, hungry = logo::cat_hungry;
    tap("fishing_fill");
    EXPECT_EQ(logo::achievement_num[8], 1);
    EXPECT_NEAR(logo::cat_energy, energy - 0.1f, 1e-4f);
    EXPECT_NEAR(logo::cat_feel, std::min(feel + 0.1f, 1.0f), 1e-4f);
    EXPECT_NEAR(logo::cat_hungry, hungry - 0.2f, 1e-4f);
    seconds(0.6);
    EXPECT_EQ(mission_count(PetKind::cat), 0);
    EXPECT_EQ(logo::level, 3);  // ten hearts: a level's worth here
    EXPECT_EQ(logo::exp, 0);
    EXPECT_EQ(gauge(), 0.0f);
    EXPECT_TRUE(object("fishing_handle").get_component<engine::Image>()->raycast_target);

    click("fishing_exit");
    EXPECT_FALSE(shown("fishing_win"));
    EXPECT_EQ(cat::cat_status.get(), "basic");
    EXPECT_TRUE(kitty().main.running());
}
