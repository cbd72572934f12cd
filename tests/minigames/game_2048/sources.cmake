set(game_test_sources
  game_2048_test.cpp)
