set(game_sources
  GameController.cpp
  LauncherController.cpp
  MissileController.cpp
  OrbitScene.cpp
  PlayerController.cpp
  ScaleAnimator.cpp
  orbit_rules.cpp)
