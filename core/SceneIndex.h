#pragma once
// The build index of every scene of the game. The scene table registers each scene at its index and
// every scene change names one of these (loading::open); no other place numbers a scene. Index 3 is
// unused. "logo" is also loaded by name for a re-boot, and "loading" only by name.
namespace scene_index {

inline constexpr int logo = 0;
inline constexpr int home = 1;
inline constexpr int walk = 2;
inline constexpr int poo_dodge = 4;
inline constexpr int card_match = 5;
inline constexpr int whack_a_mole = 6;
inline constexpr int opening = 7;
inline constexpr int match_three = 8;
inline constexpr int tunnel = 9;
inline constexpr int bullet_dodge = 10;
inline constexpr int dog_race = 11;
inline constexpr int cat_race = 12;
inline constexpr int left_right_sort = 13;
inline constexpr int stacking = 14;
inline constexpr int car_chase = 15;
inline constexpr int orbit = 16;
inline constexpr int ice_cup = 17;
inline constexpr int game_2048 = 18;
inline constexpr int loading = 19;
// The example mini-game, for developers only (--first-scene example_game): no button opens it.
inline constexpr int example_game = 90;

}  // namespace scene_index
