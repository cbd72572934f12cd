set(game_sources
  sort_round.cpp
  left_right.cpp
  LeftRightSortScene.cpp)
