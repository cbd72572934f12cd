// The adoption story scene: what it shows, where, and which of its objects the story drives.
#include <string>

#include "core/SceneKit.h"
#include "core/SharedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "opening_walk/opening.h"
#include "opening_walk/scenes/OpeningWalkScenes.h"
#include "opening_walk/scenes/asset_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Scene;
using engine::Text;
using scene_kit::full_screen;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

// The ride: the road zooms in behind the car.
const Place back_1_place{{0, 0}, {1300, 2300}};
const Place car_place{{0, -420}, {520, 320}};

// The rescue stories stand on the ground of their backdrops, where each story's zoom ends on its pet:
// the dog's group grows toward the dog that walked out of the box, the cat's toward the box in the alley.
// Each backdrop is in its group and grows with it. The dog's zoom ends three times nearer, on the verge
// left of the screen, so its roadside reaches further left, keeping its shape and its road's edge
// (y -177) where the car stands.
const Place opening2_place{{0, 0}, {1080, 1920}};
const Place road_back_place{{-120, 39}, {1320, 2347}};
const Place car_2_place{{1400, -10}, {560, 340}};
const Place person_place{{380, 30}, {220, 420}};
const Place box_place{{220, -130}, {200, 160}};
const Place rescue_dog_place{{0, -150}, {200, 160}};
const Place opening2_cat_place{{0, 0}, {1080, 1920}};
const Place person_cat_place{{850, 270}, {220, 420}};
const Place cat_box_place{{50, 110}, {260, 200}};
const Place rescue_cat_place{{50, 150}, {160, 140}};

// The office.
const Place face_place{{-260, 360}, {360, 360}};
const Place office_pet_place{{240, -240}, {300, 260}};
const Place talk_win_place{{0, 700}, {960, 300}};
const Place empy_txt_place{{0, 0}, {900, 260}};
// The reply stands on the office counter's front, clear of its left edge.
const Place fist_txt_place{{190, -760}, {660, 260}};

// The chooser.
const Place choice_win_place{{0, 0}, {960, 1100}};
const Place choice_title_place{{0, 420}, {900, 120}};
const Place dog_choice_place{{-220, 60}, {380, 420}};
const Place cat_choice_place{{220, 60}, {380, 420}};
const Place choice_txt_place{{0, -250}, {360, 80}};
const Place choice_plate_place{{0, -250}, {300, 84}};
const Color choice_plate_colour{0.82f, 0.55f, 0.4f, 1};
const Place adopt_place{{0, -400}, {420, 140}};

// The contract.
const Place contract_win_place{{0, 0}, {960, 1500}};
const Place contract_title_place{{0, 620}, {900, 120}};
const Place profile_place{{0, 320}, {360, 360}};
const Place kindof_place{{0, 60}, {900, 80}};
const Place age_place{{0, -40}, {900, 80}};
const Place promise_place{{0, -240}, {860, 260}};
const Place date_place{{0, -440}, {900, 80}};
const Place yes_place{{0, -600}, {420, 140}};

// The naming window.
const Place name_win_place{{0, 0}, {960, 800}};
const Place name_prompt_place{{0, 230}, {900, 120}};
const Place name_input_place{{0, 30}, {700, 140}};
const Place ok_place{{0, -220}, {420, 140}};

const Place button_label_place{{0, 0}, {400, 120}};

constexpr const char* opening_atlas = "opening";

// The scene's own (Korean) texts; other languages replace them at start.
const char* const korean_choice_title = "입양할 동물을 선택해 주세요.";
const char* const korean_dog = "강아지";
const char* const korean_cat = "고양이";
const char* const korean_adopt = "입양하기";
const char* const korean_contract_title = "입양 계약서";
const char* const korean_breed = "품종 : 믹스";
const char* const korean_age = "나이 : 1~2살";
const char* const korean_promise = "이 아이를 사랑과 정성으로 돌보고 끝까지 책임질 것을 약속하나요?";
const char* const korean_yes = "네!!";
const char* const korean_name_prompt = "아이의 이름을 지어 주세요.";
const char* const korean_ok = "확인";

GameObject& window(Kit& kit, const std::string& name, GameObject* parent, Place place) {
    return kit.window(name, parent, place).game_object();
}

// Pictures take no taps, so that a tap anywhere reaches the scene's "click" button.
Image& picture(Kit& kit, const std::string& name, GameObject* parent, Place place) {
    return kit.panel(name, parent, place, palette::white);
}

GameObject& group(Kit& kit, const std::string& name, GameObject* parent, bool shown) {
    return kit.object(name, parent, full_screen, shown);
}

GameObject& button(Kit& kit, opening& story, const std::string& name, GameObject* parent, Place place,
                   Color color = palette::blush) {
    return kit
        .button(
            name, parent, place, [&story](GameObject& pressed) { story.on_click(pressed); }, "", color)
        .game_object();
}

// A choice card: the pet over a card that stays light while the pet turns dark when not chosen, and a
// caramel plate under its label, where both the chosen white and the unchosen black read.
GameObject& choice(Kit& kit, opening& story, const std::string& pet, GameObject* parent, Place place) {
    kit.picture(pet + "_card", parent, place, "choice_card");
    GameObject& card = button(kit, story, pet, parent, place, palette::white);
    card.get_component<Image>()->sprite = kit.art("choice_" + pet, place.size);
    kit.panel(pet + "_plate", &card, choice_plate_place, choice_plate_colour);
    return card;
}

Text& label(Kit& kit, const std::string& name, GameObject* parent, Place place, const std::string& text,
            int size = 52) {
    return kit.text(name, parent, place, text, size);
}

}  // namespace

void build_opening_scene(Scene& scene) {
    Kit kit(scene, opening_atlas);
    GameObject& root = kit.canvas(palette::sky);
    auto& story = scene.create("opening").add_component<opening>();
    story.talk_xml = read_asset_text("dialogue/opening_talk.xml");
    story.background_sound = scene_kit::sound("opening_music");
    story.car_sound = scene_kit::sound("car");
    story.bark = scene_kit::sound("bark");
    story.door = scene_kit::sound("door");
    story.typing = scene_kit::sound("typing");
    story.whining = scene_kit::sound("whining");
    story.button_sound = scene_kit::sound("click");
    story.dog_sad_sound = scene_kit::sound("dog_sad");
    story.zipper = scene_kit::sound("zipper");
    story.cat_sound = scene_kit::sound("meow");
    story.foot_sound = scene_kit::sound("footsteps");

    // The ride.
    story.group_1 = &group(kit, "group_1", &root, true);
    story.back_1 = &kit.picture("back_1", story.group_1, back_1_place, "road").game_object();
    story.car = &kit.picture("car", story.group_1, car_place).game_object();

    // The dog's rescue story. The dog starts hidden in the box.
    story.group_2 = &group(kit, "group_2", &root, false);
    story.opening2 = &group(kit, "opening2", story.group_2, true);
    story.opening2->set_size(opening2_place.size);
    kit.picture("road_back", story.opening2, road_back_place, "highway");
    story.car_2 = &picture(kit, "car_2", story.opening2, car_2_place);
    story.person = &picture(kit, "person", story.opening2, person_place);
    story.box = &picture(kit, "box", story.opening2, box_place);
    story.dog = &picture(kit, "rescue_dog", story.opening2, rescue_dog_place);
    story.dog->game_object().set_active(false);
    story.car_2_sprite = kit.frames<2>("car_2", car_2_place.size);
    story.person_sprite = kit.frames<3>("person", person_place.size);
    story.box_sprite = kit.frames<4>("box", box_place.size);
    story.dog_sprite = kit.frames<7>("rescue_dog", rescue_dog_place.size);
    story.car_2->sprite = story.car_2_sprite[1];

    // The cat's rescue story.
    story.group_2_cat = &group(kit, "group_2_cat", &root, false);
    story.opening2_cat = &group(kit, "opening2_cat", story.group_2_cat, true);
    story.opening2_cat->set_size(opening2_cat_place.size);
    kit.picture("alley_back", story.opening2_cat, full_screen, "alley");
    story.person_cat = &picture(kit, "person_cat", story.opening2_cat, person_cat_place);
    story.cat_box = &picture(kit, "cat_box", story.opening2_cat, cat_box_place);
    story.cat = &picture(kit, "rescue_cat", story.opening2_cat, rescue_cat_place);
    story.person_cat_sprite = kit.frames<12>("person_cat", person_cat_place.size);
    story.cat_box_sprite = kit.frames<2>("cat_box", cat_box_place.size);
    story.cat_sprite = kit.frames<2>("rescue_cat", rescue_cat_place.size);
    story.cat_box->sprite = story.cat_box_sprite[0];
    story.person_cat->sprite = story.person_cat_sprite[0];
    story.cat->sprite = story.cat_sprite[0];

    // The office.
    story.group_3 = &group(kit, "group_3", &root, false);
    kit.picture("office_back", story.group_3, full_screen, "office");
    story.face = &picture(kit, "face", story.group_3, face_place);
    story.pet = &picture(kit, "pet", story.group_3, office_pet_place);
    story.pet_cat = &picture(kit, "pet_cat", story.group_3, office_pet_place);
    story.face_sp = kit.frames<4>("employee_face", face_place.size);
    story.dog_sp = kit.frames<2>("office_dog", office_pet_place.size);
    story.cat_sp = kit.frames<2>("office_cat", office_pet_place.size);
    story.talk_win = &kit.picture("talk_win", story.group_3, talk_win_place, "talk_bubble").game_object();
    story.empy_txt = &label(kit, "empy_txt", story.talk_win, empy_txt_place, "", 44);

    // A tap anywhere outside a window.
    button(kit, story, "click", &root, full_screen, palette::clear);
    story.fist_txt = &label(kit, "fist_txt", &root, fist_txt_place, "", 56);

    // The chooser.
    story.choice_win = &window(kit, "choice_win", &root, choice_win_place);
    Text& choice_title =
        label(kit, "choice_title", story.choice_win, choice_title_place, korean_choice_title);
    GameObject& dog_choice = choice(kit, story, "dog", story.choice_win, dog_choice_place);
    story.dog_img = dog_choice.get_component<Image>();
    story.dog_txt = &label(kit, "dog_txt", &dog_choice, choice_txt_place, korean_dog);
    GameObject& cat_choice = choice(kit, story, "cat", story.choice_win, cat_choice_place);
    story.cat_img = cat_choice.get_component<Image>();
    story.cat_txt = &label(kit, "cat_txt", &cat_choice, choice_txt_place, korean_cat);
    GameObject& adopt = button(kit, story, "adopt", story.choice_win, adopt_place);
    Text& adopt_txt = label(kit, "adopt_txt", &adopt, button_label_place, korean_adopt);

    // The contract.
    story.contract_win = &window(kit, "contract_win", &root, contract_win_place);
    Text& contract_title =
        label(kit, "contract_title", story.contract_win, contract_title_place, korean_contract_title, 64);
    story.profile = &picture(kit, "profile", story.contract_win, profile_place);
    story.profile_sp = kit.frames<2>("profile", profile_place.size);
    story.kindof = &label(kit, "kindof", story.contract_win, kindof_place, korean_breed);
    Text& age = label(kit, "age_txt", story.contract_win, age_place, korean_age);
    Text& promise = label(kit, "promise_txt", story.contract_win, promise_place, korean_promise, 44);
    story.date = &label(kit, "date", story.contract_win, date_place, "");
    GameObject& yes = button(kit, story, "yes", story.contract_win, yes_place);
    Text& yes_txt = label(kit, "yes_txt", &yes, button_label_place, korean_yes);

    // The naming window.
    story.name_win = &window(kit, "name_win", &root, name_win_place);
    Text& name_prompt = label(kit, "name_prompt", story.name_win, name_prompt_place, korean_name_prompt);
    auto& input_field = kit.field("name_input", story.name_win, name_input_place, palette::white, 52);
    input_field.character_limit = 12;
    story.input = input_field.text_component;
    GameObject& ok = button(kit, story, "ok", story.name_win, ok_place);
    input_field.submit_button = ok.get_component<engine::Button>();
    Text& ok_txt = label(kit, "ok_txt", &ok, button_label_place, korean_ok);

    // The fades cover everything and take no taps.
    story.dark = &kit.panel("dark", &root, full_screen, palette::clear);

    build_message_popup(scene, root);

    story.txt_change = {&choice_title,   story.dog_txt, story.cat_txt, &adopt_txt,
                        &contract_title, story.kindof,  &age,          &promise,
                        &yes_txt,        &name_prompt,  &ok_txt};
}
