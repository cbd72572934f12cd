set(game_test_sources
  ice_cup_scene_test.cpp
  ice_rules_test.cpp)
