set(game_sources
  bullet.cpp
  bullet_field.cpp
  bullet_obj.cpp
  BulletDodgeScene.cpp)
