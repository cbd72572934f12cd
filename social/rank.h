#pragma once
// rank: the ranking window of the home room. It shows the decoration-score board and the race-wins board
// in pages of six rows (ranks 1 to 60) with a seventh row for the player's own place. Every page, own
// place and listed player's account key is read from the backend once and kept while the room lives; a
// page loader runs at a time, and the paging buttons wait for it. A row opens that player's room in the
// preview. The window is the room's RoomSocial: the back key closes it and the preview through it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Sprite.h"
#include "home/seams/RoomSocial.h"
#include "social/BoardCache.h"
#include "social/RoomSnapshot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RoomPreview;

class rank : public engine::Component, public RoomSocial {
  public:
    static inline rank* scrip = nullptr;

    // One row slot of a board: 0 to 5 the page, 6 the player's own place.
    struct Slot {
        engine::GameObject* row = nullptr;
        engine::Text* rank = nullptr;
        engine::Text* nickname = nullptr;
        engine::Text* score = nullptr;
        engine::Image* medal = nullptr;
        engine::Image* bar = nullptr;
    };
    static constexpr int page_size = 6;
    static constexpr int last_offset = 54;

    // Scene fields.
    std::array<Slot, 7> another{}, sport{};
    std::array<engine::GameObject*, 6> my_rank_win{};
    std::array<engine::Sprite, 3> score_sp, bar_sp;
    std::array<engine::GameObject*, 2> group{};
    std::array<engine::Image*, 4> btn{};
    std::array<engine::Sprite, 2> btn_sp;
    std::array<engine::GameObject*, 2> help_win{};
    engine::AudioClip btn_sound;
    RoomPreview* preview = nullptr;

    // Paging state and the caches.
    int rank_btn_num = 0;
    engine::RoutineHandle rank_loding;
    BoardCache deco_board{120}, sport_board{60};
    std::string my_rank, sport_my_rank, dog_score;
    // The rooms of the places opened so far, by board place; kept while the room lives.
    std::vector<std::optional<RoomSnapshot>> deco_rooms{120}, sport_rooms{60};

    // Buttons.
    void click_rank(const std::string& btn_name);
    void click_spots_rank();
    void close_rank();
    void click_rank_up();
    void click_rank_down();
    void sport_rank_up();
    void sport_rank_down();
    void help();
    void help_close();
    // A page row of the decoration board or of the race board opens that player's room.
    void miri_click(int row);
    void miri_sport_click(int row);
    void out_miri_click() override;

    void awake() override;
    void on_destroy() override;

  private:
    engine::Routine get_rank(int num);
    engine::Routine get_dog_rank(int num);
    engine::Routine rank_ani(engine::GameObject* row);
    void start_loader(engine::Routine loader);
    void page(bool sport_view, int step);
    void draw_row(Slot& slot, int index, const BoardPlace& place);
    void draw_page(std::array<Slot, 7>& slots, const BoardCache& cache, int num);
    void draw_medal(Slot& slot, const std::string& rank_text);
    void play_button_sound();
    void open_room(bool sport_view, int row);
    engine::Routine show_room(bool sport_view, int row);
};
