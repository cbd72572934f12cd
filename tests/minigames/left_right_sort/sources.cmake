set(game_test_sources
  sort_round_test.cpp)
