#pragma once
// BoardCache: the places of one leaderboard read so far, by absolute place (0 for rank 1). A page answer
// fills the places from its offset on; anything in it that is not a well-formed row ends the page there,
// since other players' data is never trusted. A place is read once its rank is known.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct BoardPlace {
    std::string rank, nickname, score, account;
};

class BoardCache {
  public:
    explicit BoardCache(size_t places) : places_(places) {}

    bool read(int place) const;
    const BoardPlace& at(int place) const { return places_.at(static_cast<size_t>(place)); }
    // Stores at most `limit` rows of a page answer from `offset` on.
    void store(int offset, const nlohmann::json& rows, int limit);
    // How many places from `offset` on are read, up to `limit`.
    int read_run(int offset, int limit) const;

  private:
    std::vector<BoardPlace> places_;
};

// A typed column of a backend row as text: "S" as it is, "N" as its number text; "" for anything else.
std::string column_text(const nlohmann::json& row, const char* column);
