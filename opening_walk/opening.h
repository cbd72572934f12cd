#pragma once
// opening: the adoption story scene. On the first run it rides to the animal shelter and lets the
// player choose a dog or a cat; for the second pet (logo::opening_set "dog" or "cat") it starts with
// that pet's rescue story. Both end in the shelter office, where the employee and the player talk in
// lines typed letter by letter, then the adoption contract and the naming window. The naming "ok" takes
// the pending price of a second pet, records the pet as adopted under its name and opens the home room.
//
// Every button of the scene calls on_click with its object; the name says what it does: "click" (a tap
// that completes a line or answers the tap wait), "dog" and "cat" (the choice), "adopt", "yes" (the
// contract) and "ok" (the name).
//
// opening.cpp holds the start and the buttons, opening_talk.cpp the dialogue and its typing,
// opening_story.cpp the story sequences.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class opening : public engine::Component {
  public:
    // Texts replaced for Japanese and English at start, by role: 0 chooser title, 1 dog choice, 2 cat
    // choice, 3 adopt button, 4 contract title, 5 breed line, 6 age line, 7 promise, 8 yes button,
    // 9 naming prompt, 10 ok button.
    std::array<engine::Text*, 11> txt_change{};
    engine::GameObject* talk_win = nullptr;
    engine::Image* profile = nullptr;
    engine::Text* kindof = nullptr;
    std::array<engine::Sprite, 2> profile_sp;  // [0] dog, [1] cat
    // The dialogue document (XML text).
    std::string talk_xml;

    // The document's tag names: employee and player lines of the dog and of the cat, Korean and English.
    static constexpr std::array<std::string_view, 8> talk_item = {
        "employer",     "employer_eng",     "me",     "me_eng",
        "employer_cat", "employer_cat_eng", "me_cat", "me_cat_eng"};
    // Lines read per tag.
    static constexpr int talk_num = 8;
    // The employee's lines and the player's lines and captions, by line number; they last for the
    // whole run of the app and keep what an earlier opening put there where the document has no line.
    static inline std::array<std::string, 8> talk_emp;
    static inline std::array<std::string, 8> talk_me;

    engine::GameObject* contract_win = nullptr;
    engine::Text* date = nullptr;
    engine::GameObject* name_win = nullptr;
    engine::Image* dark = nullptr;  // its alpha does every fade

    // The dog's rescue story.
    engine::GameObject* opening2 = nullptr;
    engine::Image* dog = nullptr;
    engine::Image* car_2 = nullptr;
    engine::Image* person = nullptr;
    engine::Image* box = nullptr;
    std::array<engine::Sprite, 2> car_2_sprite;  // [0] stopped, [1] driving
    std::array<engine::Sprite, 3> person_sprite;
    std::array<engine::Sprite, 4> box_sprite;
    std::array<engine::Sprite, 7> dog_sprite;  // 0-3 walking, 4 standing, 5-6 whining

    // The cat's rescue story.
    engine::GameObject* opening2_cat = nullptr;
    engine::Image* cat = nullptr;
    engine::Image* person_cat = nullptr;
    engine::Image* cat_box = nullptr;
    std::array<engine::Sprite, 12> person_cat_sprite;  // 0-2 walking in, 3-8 at the stop, 9-11 walking away
    std::array<engine::Sprite, 2> cat_box_sprite;
    std::array<engine::Sprite, 2> cat_sprite;

    // The chooser.
    engine::Image* dog_img = nullptr;
    engine::Text* dog_txt = nullptr;
    engine::Image* cat_img = nullptr;
    engine::Text* cat_txt = nullptr;
    engine::GameObject* choice_win = nullptr;

    engine::GameObject* group_1 = nullptr;      // the car ride
    engine::GameObject* group_2 = nullptr;      // the dog's rescue story
    engine::GameObject* group_2_cat = nullptr;  // the cat's rescue story
    engine::GameObject* group_3 = nullptr;      // the shelter office

    engine::Text* fist_txt = nullptr;  // captions and the player's lines
    engine::Text* empy_txt = nullptr;  // the employee's lines
    engine::RoutineHandle txt_ani;     // the line being typed
    engine::Image* face = nullptr;
    engine::Image* pet = nullptr;
    engine::Image* pet_cat = nullptr;
    std::array<engine::Sprite, 4> face_sp;
    std::array<engine::Sprite, 2> dog_sp;
    std::array<engine::Sprite, 2> cat_sp;
    engine::GameObject* car = nullptr;
    engine::GameObject* back_1 = nullptr;
    engine::RoutineHandle ani_temp;        // the car's bob
    engine::RoutineHandle click_ani_temp;  // the tap wait
    engine::Text* input = nullptr;         // the text of the name field
    // Set by the "click" button; taken by the typing and the tap wait.
    bool click = false;

    // The music and the sounds.
    engine::AudioClip background_sound, car_sound, bark, door, typing, whining, button_sound, dog_sad_sound,
        zipper, cat_sound, foot_sound;
    std::string basic_font = "basic";
    std::string japan_font = "japanese";

    void start() override;
    void on_click(engine::GameObject& btn);
    // Puts the language's font on every text of the scene, hidden ones included.
    void change_txt();
    std::vector<engine::GameObject*> GetSceneRootObjects() const;

    // The dialogue (opening_talk.cpp). GetData fills talk_emp and talk_me for logo::pet and
    // logo::language; talk_ani types a line into a text, one letter each 0.1 s, and shows it whole at
    // its first "-" or at a tap; click_ani waits for a tap, then clears fist_txt.
    void GetData();
    engine::Routine talk_ani(std::string str, engine::Text& txt);
    engine::Routine click_ani();

    // The story (opening_story.cpp).
    engine::Routine opening_ani_1();
    engine::Routine car_ani_1();
    engine::Routine opening_ani_2();
    engine::Routine car_op2_ani();
    engine::Routine opening_ani_2_cat();
    engine::Routine opening_ani_3();
    engine::Routine face_ani();
    engine::Routine pet_ani(std::string pet_name);
    engine::Routine button_ani(engine::GameObject& btn);

  private:
    void confirm_name(engine::GameObject& btn);
    void choose(bool dog_chosen);
    void play_sound(const engine::AudioClip& clip) const;
    void stop_sound(const engine::AudioClip& clip) const;
    // Starts typing `line` into `txt`, its handle in txt_ani.
    void type(const std::string& line, engine::Text& txt);
    std::function<bool()> fade_to_black();
    std::function<bool()> fade_from_black();
    static void show_frame(engine::Image& image, const engine::Sprite& frame);
};
