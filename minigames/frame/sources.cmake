set(game_sources
  coin_calculate.cpp
  game_manager.cpp
  ResultPanel.cpp
  result_effects.cpp)
