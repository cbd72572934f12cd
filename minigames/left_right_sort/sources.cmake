set(game_sources
  sort_round.cpp)
