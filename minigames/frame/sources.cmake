set(game_sources
  AwayRule.cpp
  coin_calculate.cpp
  game_manager.cpp
  ResultPanel.cpp
  result_effects.cpp)
