set(game_test_sources
  away_rule_test.cpp
  coin_calculate_test.cpp
  game_manager_test.cpp)
