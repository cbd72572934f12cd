set(game_test_sources
  chooser_test.cpp)
