set(game_test_sources
  match3_test.cpp)
