/*
 * Plays the opening story from the ride or a rescue scene through the office dialogue, the
 * contract and the naming to the home scene, and checks the pet, the price, the texts and the
 * zooms on the way. The profile in logo and the lines in opening::talk_me are static, so a test
 * sets the profile first and then opens the scene, which reads it. Most tests go through
 * start_opening; those that replace the story's document or its typing sound open the scene
 * without running a frame, so their values are in place before the story starts.
 */
#include "opening_walk/opening.h"

#include <algorithm>

#include "core/loading.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackEnd.h"
#include "engine/files/AssetPath.h"
#include "scene_fixture.h"

namespace {

class OpeningTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The lines are static and outlive the scene, and loading keeps old entries that a
        // document does not replace, so lines from an earlier test could otherwise show up in the
        // next.
        opening::talk_emp.fill("");
        opening::talk_me.fill("");
    }

    // The set picks the story: "first" is the ride with the choice of a pet, "dog" and "cat" are
    // the rescue of that pet. Language, pet and balances must be set before this call.
    void start_opening(const std::string& opening_set) {
        logo::opening_set = opening_set;
        open(scene_index::opening);
    }
    opening& story() { return *object("opening").get_component<opening>(); }

    // Taps through the story and the office dialogue until the contract shows.
    void tap_to_contract() {
        // The limit of 400 rounds keeps a stuck story from hanging the test. The window is checked
        // before each tap, so no further tap lands once the contract is up. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        for (int i = 0; i < 400 && !shown("contract_win"); ++i) {
            tap("click");
            run(0.3);
        }
        ASSERT_TRUE(shown("contract_win"));
    }
    // Needs the contract window open. With an empty name the name window stays open, so a second
    // try types and presses "ok" without "yes". The last second gives the loader time to reach
    // home.
    void name_pet(const std::string& name) {
        tap("yes");
        type("name_input", name);
        tap("ok");
        run(1);
    }
    bool message_shown(int id) {
        const auto& lines = engine.log().all_lines();
        // Compares whole lines, so id 1 does not match "message 10".
        return std::find(lines.begin(), lines.end(), "message " + std::to_string(id)) != lines.end();
    }
};

}  // namespace

TEST_F(OpeningTest, AFirstRunRidesToTheShelterAndAdoptsTheChosenPetFree) {
    logo::language = "Korean";
    logo::pet = "dog";
    logo::coin = 3000;
    logo::ruby = 50;
    start_opening("first");
    EXPECT_EQ(opening::talk_me[0], "유기동물 보호소에 가는 길")
        << "the ride's lines are the dog's, the profile's pet";
    EXPECT_EQ(text("choice_title"), "입양할 동물을 선택해 주세요.") << "Korean keeps the scene's texts";
    EXPECT_EQ(object("fist_txt").get_component<engine::Text>()->font, "basic");
    // The ride needs no taps; the test waits up to 40 s of game time for the choice.
    for (int i = 0; i < 400 && !shown("choice_win"); ++i) run(0.1);
    ASSERT_TRUE(shown("choice_win"));
    EXPECT_FALSE(shown("group_1"));
    EXPECT_EQ(text("fist_txt"), "") << "the ride's arrival caption stays with the ride";
    // White marks the picture of the chosen pet and black the caption of the other one; the tap on
    // the cat below swaps them.
    EXPECT_EQ(object("dog").get_component<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(object("cat_txt").get_component<engine::Text>()->color, (engine::Color{0, 0, 0, 1}));

    tap("cat");
    EXPECT_EQ(std::string(logo::pet), "cat");
    EXPECT_EQ(object("cat").get_component<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(object("dog_txt").get_component<engine::Text>()->color, (engine::Color{0, 0, 0, 1}));
    tap("adopt");
    EXPECT_FALSE(shown("choice_win"));
    EXPECT_TRUE(shown("group_2_cat"));
    EXPECT_EQ(opening::talk_me[2], "AM 3:00\n조용한 골목") << "the cat's lines from the adoption on";

    tap_to_contract();
    EXPECT_FALSE(shown("group_3"));
    EXPECT_EQ(text("kindof"), "품종 : 코숏");
    EXPECT_EQ(object("profile").get_component<engine::Image>()->sprite.name(), "profile_1");
    EXPECT_EQ(text("date"), "2026-03-01");

    tap("yes");
    EXPECT_EQ(std::string(logo::cat_start_date), now());
    EXPECT_TRUE(shown("name_win"));
    EXPECT_FALSE(shown("contract_win"));
    tap("ok");
    EXPECT_TRUE(shown("name_win")) << "no name, no adoption";
    // Accepting the contract stores the start date, but the pet counts as adopted only once it has
    // a name.
    EXPECT_EQ(int(logo::cat_first), 0);
    type("name_input", "나비");
    tap("ok");
    run(1);
    EXPECT_EQ(engine.active_scene().name(), "home");
    EXPECT_EQ(loading::Loadlevel, scene_index::home);
    EXPECT_EQ(int(logo::cat_first), 1);
    EXPECT_EQ(int(logo::dog_first), 0);
    EXPECT_EQ(std::string(logo::cat_name), "나비");
    // The first pet is free, so both balances stay as they were.
    EXPECT_EQ(int(logo::coin), 3000);
    EXPECT_EQ(int(logo::ruby), 50);
    EXPECT_TRUE(bool(logo::update_2));
}

// The price waits in temp_ruby or temp_coin and is taken only when the pet is named: 800 - 777
// leaves 23 rubies, 200000 - 111111 leaves 88889 coins. If the balance is too small, nothing is
// taken, the scene stays and a message tells the player.
TEST_F(OpeningTest, TheSecondPetIsChargedItsPendingPriceOnceWhenNamed) {
    struct Case {
        std::string pet;
        int rubies, coins, pending_rubies, pending_coins;
        bool adopted;
        int rubies_after, coins_after, message;
    } cases[] = {
        {"cat", 800, 0, 777, 0, true, 23, 0, 0},
        {"dog", 0, 200000, 0, 111111, true, 0, 88889, 0},
        {"cat", 500, 0, 777, 0, false, 500, 0, 9},  // the balance no longer covers the price
        {"dog", 0, 100, 0, 111111, false, 0, 100, 5},
    };
    for (const Case& c : cases) {
        engine.log().take_new_lines();
        logo::ruby = c.rubies;
        logo::coin = c.coins;
        logo::temp_ruby = c.pending_rubies;
        logo::temp_coin = c.pending_coins;
        // The other pet is already adopted and is also the current one, so the story itself has to
        // switch logo::pet to the new pet.
        logo::dog_first = c.pet == "cat" ? 1 : 0;
        logo::cat_first = c.pet == "dog" ? 1 : 0;
        logo::pet = c.pet == "cat" ? "dog" : "cat";
        start_opening(c.pet);
        EXPECT_EQ(std::string(logo::pet), c.pet);
        EXPECT_FALSE(shown("choice_win"));
        EXPECT_TRUE(shown(c.pet == "dog" ? "group_2" : "group_2_cat"));
        tap_to_contract();
        if (c.pet == "dog") {
            EXPECT_EQ(position("rescue_dog").x, -520) << "two cycles of walking out";
        }

        name_pet("");
        EXPECT_EQ(int(logo::ruby), c.rubies) << "an empty name takes nothing";
        EXPECT_EQ(int(logo::coin), c.coins);
        type("name_input", "Bori");
        tap("ok");
        run(1);
        EXPECT_EQ(int(logo::ruby), c.rubies_after) << c.pet << c.rubies;
        EXPECT_EQ(int(logo::coin), c.coins_after) << c.pet << c.coins;
        EXPECT_EQ(engine.active_scene().name(), c.adopted ? "home" : "opening");
        const bool first = c.pet == "dog" ? logo::dog_first == 1 : logo::cat_first == 1;
        EXPECT_EQ(first, c.adopted);
        if (c.adopted) {
            // A cleared price cannot be charged a second time.
            EXPECT_EQ(int(logo::temp_ruby), 0);
            EXPECT_EQ(int(logo::temp_coin), 0);
            EXPECT_EQ(std::string(c.pet == "dog" ? logo::dog_name : logo::cat_name), "Bori");
        } else {
            EXPECT_TRUE(message_shown(c.message)) << c.message;
            // One of the two prices is 0 in each case, so the sum is enough to show that the other
            // is kept.
            EXPECT_EQ(int(logo::temp_ruby) + int(logo::temp_coin), c.pending_rubies + c.pending_coins)
                << "the price stays pending";
        }
    }
}

// A name is typed through the field: a byte that starts no letter is kept as the replacement sign, so
// the name always travels to the backend and into the reminder.
TEST_F(OpeningTest, ANameTypedWithBrokenBytesIsKeptAsValidText) {
    logo::cat_first = 1;
    logo::pet = "cat";
    start_opening("dog");
    tap_to_contract();
    // Five signs result: \xff starts no letter, \xc3 lacks its second byte because "r" follows,
    // and \xed\xa0\x80 encodes a surrogate, which UTF-8 forbids, so each of its three bytes is
    // replaced.
    name_pet("Bo\xff\xc3ri\xed\xa0\x80");
    EXPECT_EQ(int(logo::dog_first), 1);
    EXPECT_EQ(std::string(logo::dog_name), "Bo\uFFFD\uFFFDri\uFFFD\uFFFD\uFFFD");
}

TEST_F(OpeningTest, TextsAndLinesFollowTheLanguage) {
    struct Case {
        std::string language, chooser_title, font, first_caption;
    } cases[] = {
        {"Korean", "입양할 동물을 선택해 주세요.", "basic", "유기동물 보호소에 가는 길"},
        {"Japanese", "養子縁組する動物を選んでください。", "japanese", "遺棄動物保護所に行く途中"},
        {"English", "Please choose animal.", "basic", "To the animal shelter"},
        {"Thai", "Please choose animal.", "basic", "To the animal shelter"},
    };
    // Thai stands for a language without texts of its own, which gets the English ones.
    for (const Case& c : cases) {
        logo::language = c.language;
        logo::pet = "dog";
        start_opening("first");
        EXPECT_EQ(text("choice_title"), c.chooser_title) << c.language;
        EXPECT_EQ(text("ok_txt"), c.language == "Korean" ? "확인" : c.language == "Japanese" ? "確認" : "OK");
        EXPECT_EQ(object("message_text").get_component<engine::Text>()->font, c.font) << "hidden texts too";
        EXPECT_EQ(opening::talk_me[0], c.first_caption) << c.language;
    }
}

// Typing, one letter each 0.1 s: a "-" shows the rest of the line at once, a line break makes no
// sound, and a tap shows the whole line at the next letter.
TEST_F(OpeningTest, LinesAreTypedLetterByLetter) {
    // At 50 frames a second a letter takes 5 frames. The first line types 8 letters, the line
    // break and a space before the "-", which makes 10 * 5 = 50 frames and 9 sounds, so letters
    // are counted and not bytes. A leading "-" ends the line before any frame passes. In the last
    // line the tap comes after the fourth letter and takes effect at the next one, after 20 frames
    // instead of 80.
    struct Case {
        std::string line;
        double tap_after;  // seconds; negative: no tap
        int frames, sounds;
    } cases[] = {
        {"とても悪いです。\n - click - ", -1, 50, 9},
        {"- click -", -1, 0, 0},
        {"abcdefghij\nk", -1, 60, 11},
        {"abcdefghijklmnop", 0.3, 20, 4},
    };
    logo::opening_set = "first";
    // No frame is run yet, unlike in start_opening, so the sound and the document can still be
    // replaced before the story begins.
    engine.open_scene_now(scene_index::opening);
    opening& s = story();
    s.typing = engine::AudioClip("typing", engine::asset_path("sounds/click.wav"), 0.05);
    s.talk_xml = "";  // the story itself types empty lines, so that only these lines sound
    engine.step();
    auto& sounds = static_cast<engine::NullAudioBackEnd&>(engine::audio().back_end());
    engine::Text& label = *object("empy_txt").get_component<engine::Text>();
    for (const Case& c : cases) {
        sounds.clear();
        engine::RoutineHandle typing = s.start_routine(s.talk_ani(c.line, label));
        int frames = 0;
        for (; typing.running() && frames < 1000; ++frames) {
            // A negative tap_after never sets the click; 0.3 s is frame 15.
            if (c.tap_after >= 0 && frames == static_cast<int>(c.tap_after * 50)) s.click = true;
            engine.step();
        }
        EXPECT_EQ(label.text, c.line);
        EXPECT_EQ(frames, c.frames) << c.line;
        EXPECT_EQ(std::count_if(sounds.records().begin(), sounds.records().end(),
                                [](const engine::AudioRecord& r) { return r.clip == "typing"; }),
                  c.sounds)
            << c.line;
        EXPECT_FALSE(s.click) << "the tap is used up";
    }
}

TEST_F(OpeningTest, LinesTheDocumentLacksKeepWhatTheyHeld) {
    logo::language = "English";
    logo::pet = "dog";
    logo::opening_set = "first";
    engine.open_scene_now(scene_index::opening);
    opening& s = story();
    opening::talk_me.fill("earlier");
    s.talk_xml = "<talk><me_eng>one</me_eng><x><me_eng>t<b>w</b>o</me_eng></x><me_eng>three</me_eng></talk>";
    s.GetData();
    EXPECT_EQ(opening::talk_me[0], "one");
    EXPECT_EQ(opening::talk_me[1], "two") << "the text inside, markup left out";
    EXPECT_EQ(opening::talk_me[2], "three");
    EXPECT_EQ(opening::talk_me[3], "earlier");
    EXPECT_EQ(opening::talk_me[7], "earlier");
    s.talk_xml = "<talk><me_eng>broken";
    s.GetData();
    EXPECT_EQ(opening::talk_me[0], "one") << "a broken document changes nothing";
}

// Each zoom of the story brings its backdrop nearer with its picture, steadily over the time its steps
// take: the ride's road 50 steps of 0.05 s (each wait to the third frame), the rescue stories' groups
// 100 steps of one frame.
TEST_F(OpeningTest, EachZoomGrowsItsBackdropOverTheTimeOfItsSteps) {
    struct Case {
        const char* opening_set;
        const char* zoomed;
        const char* backdrop;
        float end_scale;
        engine::Vec2 moved;
        int frames;
    };
    // The ride waits 3 frames a step, since 0.05 s is 2.5 frames, so 50 steps take 150 frames; the
    // rescue groups take 100 steps of one frame.
    const Case cases[] = {{"first", "back_1", "back_1", 1 + 0.006f * 49, {-1.5f, -1}, 150},
                          {"dog", "opening2", "road_back", 3, {1800, 300}, 100},
                          {"cat", "opening2_cat", "alley_back", 3, {-200, -700}, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening_set);
        logo::language = "English";
        start_opening(c.opening_set);
        engine::GameObject& zoomed = object(c.zoomed);
        const engine::Vec3 from = zoomed.local_position();
        for (int i = 0; i < 1000 && zoomed.local_scale().x == 1; ++i) engine.run_frames(1);
        ASSERT_GT(zoomed.local_scale().x, 1);
        // The frame that first changed the scale is already part of the zoom, so the count starts
        // at 1.
        int frames = 1;
        float last = zoomed.local_scale().x;
        bool steady = true;
        // The scale must reach end_scale exactly; a value just short of it would run the loop to
        // its limit and fail the frame count.
        for (; frames < 1000 && zoomed.local_scale().x < c.end_scale; ++frames) {
            engine.run_frames(1);
            steady = steady && zoomed.local_scale().x > last;
            last = zoomed.local_scale().x;
        }
        EXPECT_TRUE(steady) << "the zoom grows every frame";
        EXPECT_EQ(frames, c.frames);
        // The backdrop may be a child of the zoomed group, so its scale is read with its parents'
        // included.
        EXPECT_EQ(object(c.backdrop).lossy_scale().x, c.end_scale);
        EXPECT_NEAR(zoomed.local_position().x - from.x, c.moved.x, 0.01f);
        EXPECT_NEAR(zoomed.local_position().y - from.y, c.moved.y, 0.01f);
    }
}
