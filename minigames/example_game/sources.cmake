set(game_sources
  ExampleGameScene.cpp
  example_game.cpp
  example_round.cpp)
