set(game_test_sources
  MiniGameTest.cpp)
