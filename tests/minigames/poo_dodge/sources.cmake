set(game_test_sources
  poo_rules_test.cpp)
