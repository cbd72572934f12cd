set(game_sources
  PlayerData.cpp)
