set(game_test_sources
  bullet_dodge_test.cpp)
