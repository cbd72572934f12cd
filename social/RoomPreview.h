#pragma once
// RoomPreview: another player's room as their snapshot tells it, in the panel over the home room: the
// wall and floor, the furniture at its places in the order of their depth, the dog sitting and the cat
// loafing in what they wear, the sparkles of a pet of grade 300 or 1000, and a header with the medal,
// the nickname, the score and the pets' names. The ranking window and the friends window open the one
// panel; its close stops every sequence the opening started. What the snapshot left out (a bad index,
// place, skin or item) is hidden, one layer at a time.
#include <array>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Sprite.h"
#include "social/RoomSnapshot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RoomPreview : public engine::Component {
  public:
    static constexpr size_t room_images = 12;
    static constexpr size_t placed_objects = 11;

    // What the header shows above the room.
    struct Header {
        // A leaderboard place's rank text ("1" and "2" draw their medals); none hides the medal.
        std::optional<std::string> rank;
        std::string nickname, score, level;
        // The score is the race wins rather than the decoration score.
        bool race = false;
    };

    // Scene fields.
    engine::GameObject* see_rank_win = nullptr;
    engine::Image *miri_dog = nullptr, *miri_cat = nullptr;
    std::array<engine::Image*, 3> miri_dog_clothes{}, miri_cat_clothes{};
    // 0 to 9 the pictures of the snapshot's kinds (none where this room has no such piece), 10 the
    // floor, 11 the wall.
    std::array<engine::Image*, room_images> miri_interiol_img{};
    // 0 to 9 at the ten places; 10, the pets' anchor, at place 5.
    std::array<engine::GameObject*, placed_objects> miri_interiol{};
    std::array<engine::Text*, 6> miri_text{};
    engine::Image *miri_rank = nullptr, *miri_rank_bar = nullptr;
    std::array<engine::Sprite, 6> miri_rank_sp;
    engine::Image* score_img = nullptr;
    std::array<engine::Sprite, 2> score_img_sp;
    engine::GameObject *dog_back = nullptr, *cat_back = nullptr;
    std::array<engine::Sprite, 2> R_sp, S_sp;
    engine::AudioClip btn_sound;

    // The pose and sparkle sequences; none while not running.
    engine::RoutineHandle dog_ani, cat_ani, ani_dog_grade, ani_cat_grade;

    // Draws the room and shows the panel: after a bounce of the pressed row, or at once without one.
    void open(const RoomSnapshot& room, const Header& header, engine::GameObject* pressed_row);
    // Closes the panel and stops every sequence of the preview.
    void out_miri_click();
    bool is_open() const;

  private:
    struct PetFrames {
        std::array<engine::Sprite, 12> body;
        std::array<std::array<engine::Sprite, 2>, 3> worn;
    };

    void draw_header(const Header& header);
    void draw_pet(const PetLook& look, bool dog, bool anchored);
    void draw_room(const RoomSnapshot& room);
    void place_in_depth_order();
    engine::Routine wait_mri(engine::GameObject* row);
    engine::Routine sit_ani();
    engine::Routine bread_ani();
    engine::Routine back_ani_rank(bool s_grade, bool dog);
    void show_pose(bool dog, size_t body_frame, size_t worn_frame);

    PetFrames dog_frames_, cat_frames_;
};
