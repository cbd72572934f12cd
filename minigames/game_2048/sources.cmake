set(game_sources
  Game2048Scene.cpp
  GameManager_2.cpp
  InputManager.cpp
  ScoreTracker.cpp
  Tile.cpp
  TileStyleHolder.cpp
  TouchInputManager.cpp)
