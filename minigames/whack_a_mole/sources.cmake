set(game_sources
  mole_round.cpp
  mole.cpp
  WhackAMoleScene.cpp)
