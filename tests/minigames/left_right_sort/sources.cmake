set(game_test_sources
  sort_round_test.cpp
  left_right_scene_test.cpp)
