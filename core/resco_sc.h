#pragma once
// resco_sc: the registry of every animation frame of the two pets. It holds the
// body frames of the dog's and the cat's current skin, and per pet the frames
// of the worn clothes, neckwear and hat for each animation that shows them.
// Every frame comes from a sprite atlas loaded by name:
//     "dog_skin_" + skin id, "cat_skin_" + skin id    the body frames of that
//     skin "clothes" / "neck" / "hat" + item index         one worn item's
//     frames for both pets
// and inside an atlas each frame is found by its sprite name, an animation
// prefix and the frame number (the tables in resco_sc.cpp; every atlas must
// hold the names listed for it).
//
// Every array has its slots from the start, all empty; a loader fills the slots
// of its table and leaves the others alone. A name the atlas lacks leaves its
// slot empty, and an atlas that does not exist changes nothing. The registry
// lives for the whole run: the room fills it, and the walk and the race use
// what the room loaded last.
//
// The overlay frames of one kind are a set named after the pet and the kind,
// one member per animation: resco_sc::dog_clothes.snack,
// resco_sc::cat_hat.digging.
#include <array>
#include <memory>
#include <string>

#include "engine/sprite/Sprite.h"

namespace engine {
class GameObject;
}

template <size_t N>
using Frames = std::array<engine::Sprite, N>;

// A dog's frames of one worn item kind, by the animation they are drawn over.
struct DogItemFrames {
    Frames<2> angry;
    Frames<2> barking;
    Frames<5> digging;
    Frames<5> laying;
    Frames<6> eating;
    Frames<7> snack;
    Frames<4> gyauttung;
    Frames<6> hand;
    Frames<2> happy;
    Frames<5> playing_ball;
    Frames<10> toy;
    Frames<2> poo;
    Frames<2> sitdown;
    Frames<4> sit_ing;
    Frames<2> sleeping;
    Frames<9> sleeping_turn;
    Frames<8> stretching;
    Frames<7> bubibubi;
    Frames<4> running;
};

// A cat's frames of one worn item kind.
struct CatItemFrames {
    engine::Sprite happy;
    engine::Sprite meow;
    Frames<2> bread;
    Frames<4> angry;
    Frames<2> cookie;
    Frames<13> digging;
    Frames<6> eating;
    Frames<9> fishing;
    Frames<9> grooming;
    Frames<7> playing;
    Frames<7> scratching;
    Frames<4> sitdown;
    Frames<6> sleeping;
    Frames<10> stretching;
    Frames<3> super_angry;
    Frames<6> bubibubi;
    Frames<4> bak;
};

// The images a live pet draws its worn items with, over its body image. The pet
// of the home room sets them when it is created; an item loader shows the new
// item on them at once.
struct WornItemImages {
    std::weak_ptr<engine::GameObject> clothes, neck, hat;
};

class resco_sc {
  public:
    // The dog's skin, from "dog_skin_" + num.
    static void dog_skin_setting(int num);
    // The cat's skin, from "cat_skin_" + num.
    static void cat_skin_setting(int num);
    // The dog's item of kind name ("clothes", "neck" or "hat"; any other name
    // does nothing): num is its catalog index, from "name" + num, and the live
    // dog shows it at once; 0 hides the kind on the dog and keeps the frames of
    // item 1.
    static void dog_setting(const std::string& name, int num);
    // The same for the cat.
    static void cat_setting(const std::string& name, int num);

    static inline WornItemImages dog_worn_images;
    static inline WornItemImages cat_worn_images;

    // Dog body.
    static inline engine::Sprite dog_profile;
    static inline Frames<3> star_sprite;
    static inline Frames<5> digging_sprite;
    static inline Frames<5> dog_barking_sprite;
    static inline Frames<10> dog_angry_sprite;
    static inline Frames<15> dog_stretching_sprite;
    static inline Frames<7> dog_happy_sprite;
    static inline Frames<4> dog_shower_ani_sprite;
    static inline Frames<10> dog_eat_sprite;
    static inline Frames<12> dog_sit_sprite;
    static inline Frames<6> dog_poo_sprite;
    static inline Frames<9> dog_sleep_turn_sprite;
    static inline Frames<6> dog_sleep_sprite;
    static inline Frames<7> dog_biscuit_sprite;
    static inline Frames<5> dog_ball_sprite;
    static inline Frames<10> dog_bbok_sprite;
    static inline Frames<9> dog_dog_laying;
    static inline Frames<4> dog_what_sprite;
    static inline Frames<4> dog_sit_down_sprite;
    static inline Frames<6> dog_hand_sprite;
    static inline Frames<7> dog_sp;
    static inline Frames<4> dog_running;

    // Cat body.
    static inline engine::Sprite cat_profile;
    static inline engine::Sprite left_cat;
    static inline engine::Sprite right_cat;
    static inline engine::Sprite center_cat;
    static inline engine::Sprite jump_cat_left;
    static inline engine::Sprite jump_cat_right;
    static inline engine::Sprite basic_cat_center;
    static inline engine::Sprite basic_cat_right;
    static inline engine::Sprite basic_cat_left;
    static inline Frames<3> touch_cat;
    static inline Frames<5> dance_cat;
    static inline Frames<3> star_cat;
    static inline Frames<4> shower_sprite;
    static inline Frames<8> angry_sprite;
    static inline Frames<3> angry_more_sprite;
    static inline Frames<12> stretching_sprite;
    static inline Frames<8> happy_sprite;
    static inline Frames<4> shower_ani_sprite;
    static inline Frames<6> eat_sprite;
    static inline Frames<5> sit_sprite;
    static inline Frames<21> poo_sprite;
    static inline Frames<6> sleep_sprite;
    static inline Frames<10> ball_sprite;
    static inline Frames<7> scrat_sprite;
    static inline Frames<8> biscuit_sprite;
    static inline Frames<9> grooming_sprite;
    static inline Frames<4> bread_sprite;
    static inline Frames<13> cat_sp;
    static inline Frames<4> cat_running;

    // Worn items.
    static inline DogItemFrames dog_clothes;
    static inline DogItemFrames dog_neck;
    static inline DogItemFrames dog_hat;
    static inline CatItemFrames cat_clothes;
    static inline CatItemFrames cat_neck;
    static inline CatItemFrames cat_hat;
};
