set(game_sources
  poo_rules.cpp
  poo.cpp
  poo_game.cpp
  PooDodgeScene.cpp)
