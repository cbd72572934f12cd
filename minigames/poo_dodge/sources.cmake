set(game_sources
  poo_rules.cpp)
