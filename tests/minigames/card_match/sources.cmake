set(game_test_sources
  card_match_test.cpp)
