set(game_test_sources
  tunnel_rules_test.cpp
  tunnel_scene_test.cpp)
