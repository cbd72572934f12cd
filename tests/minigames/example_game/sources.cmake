set(game_test_sources
  example_game_test.cpp
  example_round_test.cpp)
