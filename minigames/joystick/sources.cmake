set(game_sources
  joystick.cpp)
