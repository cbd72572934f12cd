#pragma once
// DecoParts: the decoration score's four stored parts (the room's surfaces, its furniture, the pets'
// clothes and the two pets' grades), each counted again from what the player owns, and their sum, which
// the decoration achievement counts too. A staff account's room scores nothing on the board.
#include <string>

class DecoParts {
  public:
    void count_surfaces();
    void count_furniture();
    void count_clothes();
    // Both pets' grades; a pet adopted before grades were drawn counts as grade 100.
    void count_skin();

    // The four parts added up, given to the decoration achievement as its count.
    int sum_up();

    // What the board takes of a room's score: nothing for a staff nickname.
    static int board_score(int score, const std::string& nickname);
};
