set(game_test_sources
  orbit_rules_test.cpp
  orbit_scene_test.cpp)
