/*
 * Plays two independent frame animations, started together and only when logo::scene is "logo".
 * Clothes layers and title sprites change in the same step, so they stay matched, and each routine
 * ends by setting a resting pose.
 */
#include "home/title_pet.h"

#include <string>

#include "core/logo.h"
#include "engine/ui/Image.h"

namespace {

void show(engine::Image* image, const engine::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->set_native_size();
}

}  // namespace

void title_pet::start() {
    if (std::string(logo::scene) != "logo") return;
    start_routine(barking_ani());
    start_routine(happy_ani());
}

engine::Routine title_pet::barking_ani() {
    for (int i = 0; i < 5; ++i) {
        // The third layer has its own opening sprite, 2, and then holds 5, while the other two
        // alternate. Five steps of 0.15 s take 0.75 s.
        show(dog_clothes[2], dog_clothes_sp[i == 0 ? 2 : 5]);
        bool odd = i % 2 == 1;
        show(dog_clothes[0], dog_clothes_sp[odd ? 3 : 0]);
        show(dog_clothes[1], dog_clothes_sp[odd ? 4 : 1]);
        show(dog_title, dog_title_sp[static_cast<size_t>(i)]);
        co_await engine::seconds(0.15);
    }
    for (size_t layer = 0; layer < 3; ++layer) show(dog_clothes[layer], dog_clothes_sp[6 + layer]);
    show(dog_title, dog_title_sp[5]);
}

engine::Routine title_pet::happy_ani() {
    // Steps 6 and 7 repeat once before the rest frame, making ten steps, or 1.5 s.
    for (int t : {0, 1, 2, 3, 4, 5, 6, 7, 6, 7}) {
        for (size_t layer = 0; layer < 3; ++layer) show(cat_clothes[layer], cat_clothes_sp[layer]);
        show(cat_title, cat_title_sp[static_cast<size_t>(t)]);
        co_await engine::seconds(0.15);
    }
    for (size_t layer = 0; layer < 3; ++layer) show(cat_clothes[layer], cat_clothes_sp[3 + layer]);
    show(cat_title, cat_title_sp[8]);
}
