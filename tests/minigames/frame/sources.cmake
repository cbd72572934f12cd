set(game_test_sources
  coin_calculate_test.cpp
  game_manager_test.cpp)
