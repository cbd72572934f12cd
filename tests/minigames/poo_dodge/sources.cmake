set(game_test_sources
  poo_rules_test.cpp
  poo_scene_test.cpp)
