set(game_test_sources
  car_chase_test.cpp
  game_data_test.cpp)
