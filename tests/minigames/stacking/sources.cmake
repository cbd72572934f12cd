set(game_test_sources
  player_data_test.cpp)
