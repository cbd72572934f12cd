set(game_test_sources
  mole_round_test.cpp
  mole_scene_test.cpp)
