set(game_test_sources
  joystick_test.cpp)
