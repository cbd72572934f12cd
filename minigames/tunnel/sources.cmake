set(game_sources
  GameManager.cpp
  GameUI.cpp
  ObjectPool.cpp
  OverUI.cpp
  TunnelScene.cpp
  tunnel_mesh.cpp
  tunnel_rules.cpp)
