set(game_test_sources
  ice_rules_test.cpp)
