set(game_test_sources
  kit_test.cpp
  player_data_test.cpp
  stacking_test.cpp)
