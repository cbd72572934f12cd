set(game_sources
  Game.cpp)
