set(game_sources
  card_deal.cpp
  card_game.cpp
  card_game_cards.cpp
  CardMatchScene.cpp)
