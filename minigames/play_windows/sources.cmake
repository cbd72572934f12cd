set(game_sources
  play_windows.cpp)
